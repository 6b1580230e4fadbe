#include "support/printers.h"
#include "tables/document.h"

namespace qav {

/// A grid that shows the tag of channel 1.
struct TheDoor : testing::Test, Document::Editor {
    TheDoor() { document.set_editor(this); }

    void grid_to_bank() override { programming.channel(1)[Field::tag] = cell; }
    void undo_snapshot() override {}
    void tables_replaced() override { ++replacements; }
    void show_bank() override { cell = programming.channel(1)[Field::tag]; }

    Programming programming;
    Document document{programming};
    QString cell = "typed";
    int replacements = 0;
};

TEST_F(TheDoor, StoresTheGridBeforeAChangeButNeverDuringIt)
{
    document.change([&](Programming& tables) {
        EXPECT_EQ(tables.channel(1)[Field::tag], "typed");
        tables.channel(1)[Field::tag] = "swapped in";
        EXPECT_EQ(document.read().channel(1)[Field::tag], "swapped in"); // as a backup would
    });
    EXPECT_EQ(cell, "swapped in");
    EXPECT_TRUE(document.data_changed());
}

TEST_F(TheDoor, CountsOnlyWhatIsSavedAsAChange)
{
    document.change([](Programming& tables) {
        tables.channels[dummy_bank][1][Field::frequency] = "0146.5200";
        tables.scanlist_names[0][dummy_list] = "Dummy";
        tables.tg_table[0][talkgroups_per_bank].id = "16";
    });
    EXPECT_FALSE(document.data_changed());
    document.change([](Programming& tables) { tables.tg_table[9][99].id = "16"; });
    EXPECT_TRUE(document.data_changed());
}

TEST_F(TheDoor, TakesTheFlagOfAReplacementAsGiven)
{
    document.mark_changed();
    document.change([&](Programming& tables) {
        tables = {};
        document.replaced("new.mem", false);
    });
    EXPECT_FALSE(document.data_changed());
    document.change([](Programming&) {});
    EXPECT_EQ(replacements, 1);
}

} // namespace qav
