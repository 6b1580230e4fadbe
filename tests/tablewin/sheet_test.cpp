/*
 * Checks how the sheet mediates between the texts in the grid and the codes in the document. Edits
 * are made in the grid, and reading the document, redrawing or switching banks brings them into
 * the tables. Text that cannot be stored yet, or codes that cannot be shown, have to survive these
 * exchanges, and merely looking at a bank must not alter it. Undo snapshots and collected tags are
 * tested on the same path.
 */
#include "sheet_fixture.h"

namespace qav::test {
namespace {

TEST_F(SheetTest, CellTextsAreStoredAsCodesAndShownAgain)
{
    // Unknown text is treated by field: a trunk becomes Off and a tone None, while lockout, delay,
    // mode and step go blank. Frequencies are cut to four decimals, and 1450 is clamped to 1300
    // although 1300.9 passes. In tags the quotes turn into blanks and 16 characters remain. Tones
    // match by number, so 67 finds 67.0 and 23 finds 023.
    const struct {
        Field field;
        QString pasted, stored, shown;
    } cases[] = {
        {Field::frequency, "145.123456", "0145.1234", "0145.1234"},
        {Field::frequency, "1450", "1300", "1300.0000"},
        {Field::frequency, "1300.9", "1300.9000", "1300.9000"},
        {Field::tag, "a\",\"b and far too long", "a , b and far to", "a , b and far to"},
        {Field::trunk, "maybe", "0", "Off"},
        {Field::line_out, "On", "1", "On"},
        {Field::lockout, "1", "", ""},
        {Field::delay, "Inf.", "2", "2"},
        {Field::delay, "None", "0", "None"},
        {Field::delay, "7", "", ""},
        {Field::tone, "67", "1", "67.0"},
        {Field::tone, "23", "51", "023"},
        {Field::tone, "754", "154", "754"},
        {Field::tone, "None", "0", "None"},
        {Field::tone, "24", "0", "None"},
        {Field::mode, "WFM", "1", "WFM"},
        {Field::mode, "2", "", ""},
        {Field::step, "5", "0", "5.0"},
        {Field::step, "6.25", "8", "6.25"},
        {Field::step, "3", "", ""},
    };
    for (const auto& [field, pasted, code, shown] : cases) {
        // The frequency comes first, because a row without one is not yet a channel in use.
        grid.set_text({1, 1}, "146.52");
        grid.set_text(cell(1, field), pasted);
        EXPECT_EQ(stored(1, field), code) << pasted;
        // Redrawing replaces the pasted text with what the stored code translates back to.
        sheet.show_bank();
        EXPECT_EQ(column(field, 1), shown) << pasted;
    }
}

TEST_F(SheetTest, ViewingChangesNothing)
{
    // None of these codes has a text in the grid, so writing the displayed blanks back would
    // destroy them.
    load(1, Field::tone, "170");
    load(2, Field::tone, "23L");
    load(3, Field::step, "12");
    load(4, Field::frequency, "Empty");
    // A channel whose frequency is Empty is drawn blank, but its tag has to stay in the tables.
    programming.channel(4)[Field::tag] = "out of sight";
    const Programming before = programming;

    sheet.switch_bank(1);
    sheet.switch_bank(0);
    for (int column = 1; column <= data_cols; ++column)
        grid.select({3, column});

    EXPECT_EQ(column(Field::tone, 4), ",,None,");
    EXPECT_EQ(document.read(), before);
    EXPECT_FALSE(document.data_changed());
}

TEST_F(SheetTest, AToneThatCannotBeShownStaysWithItsChannelUntilItsCellIsChanged)
{
    load(1, Field::tone, "170");
    // Editing another cell stores the whole row, in which the tone is blank; the hidden 170 must
    // be kept and must move along with the shift.
    grid.set_text(cell(1, Field::tag), "edited");
    EXPECT_EQ(stored(1, Field::tone), "170");

    commands.shift_chan_up();
    EXPECT_EQ(stored(2, Field::tone), "170");
    EXPECT_FALSE(document.read().channel(1).in_use());

    grid.set_text(cell(2, Field::tone), "None");
    EXPECT_EQ(stored(2, Field::tone), "0");
}

TEST_F(SheetTest, AStoreBetweenTwoEditsOfANewChannelMakesNoDifference)
{
    load(1, Field::frequency, "Empty");
    // A lockout left over in an unused channel is not shown, and it must not come to life when the
    // row gets a frequency.
    programming.channel(1)[Field::lockout] = "1";
    sheet.show_bank();

    grid.set_text(cell(1, Field::mode), "AM");
    // Reading makes the sheet store its pending edits, here while the row has a mode but no
    // frequency.
    document.read();
    grid.set_text({1, 1}, "118.1");
    EXPECT_EQ(stored(1, Field::mode), "2");
    EXPECT_EQ(stored(1, Field::lockout), "");
}

TEST_F(SheetTest, ARowThatAwaitsItsFrequencyOutlastsARedrawAndHoldsCodes)
{
    paste("\tFire\t\t\t\t\t100.0\n\tEMS");
    // Changing a bank name causes a redraw, which must not wipe the two rows that exist only in
    // the grid.
    document.change([](Programming& tables) { tables.bank_names[0] = "Town"; });
    EXPECT_EQ(column(Field::tag, 2), "Fire,EMS");

    document.change([](Programming& tables) { tables.channel(1)[Field::frequency] = "0146.5200"; });
    EXPECT_EQ(column(Field::tone, 1), "100.0"); // not the DCS code of that number

    sheet.switch_bank(1);
    sheet.switch_bank(0);
    // Row 1 has received its frequency and is kept. Row 2 still has none, so leaving the bank
    // drops it.
    EXPECT_EQ(column(Field::tag, 2), "Fire,");
}

TEST_F(SheetTest, SwitchingBanksStoresTheOneThatIsLeft)
{
    sheet.switch_bank(dummy_bank);
    paste("162.4");
    // The dummy bank follows the ten others, so its rows are numbered 501 to 550.
    EXPECT_EQ(grid.text({50, 0}), "550");
    EXPECT_FALSE(document.data_changed());

    sheet.switch_bank(2);
    EXPECT_EQ(column(Field::frequency, 1), "");
    grid.set_text({1, 1}, "146.52");
    sheet.switch_bank(0);
    // The table is read directly, without document.read(), to show that the switch itself did the
    // storing.
    EXPECT_EQ(programming.channel(101)[Field::frequency], "0146.5200");
    EXPECT_EQ(bank_map(programming), "----3----------------D");
    EXPECT_TRUE(document.data_changed());
}

TEST_F(SheetTest, UndoGoesBackToTheBanksOwnSnapshot)
{
    paste("146.52");
    // The snapshot is taken before this paste. The cell edit that follows takes none, so one undo
    // removes both 147 and 148.
    paste("147");
    grid.set_text({2, 1}, "148");
    sheet.undo();
    EXPECT_EQ(column(Field::frequency, 2), "0146.5200,");

    sheet.switch_bank(1);
    grid.set_text({1, 1}, "149");
    sheet.undo(); // this bank has none
    EXPECT_EQ(column(Field::frequency, 1), "149");

    sheet.switch_bank(0);
    // Loading replaces the document, and a snapshot of the former contents must not be put over
    // it.
    load(1, Field::tag, "another file");
    sheet.undo();
    EXPECT_EQ(column(Field::tag, 1), "another file");
}

TEST_F(SheetTest, EasyTagsAreCollectedOnceAndWithoutTheirIndent)
{
    paste("146.52\tIgnored");
    document.read();
    EXPECT_THAT(sheet.easy_tags().all(), testing::IsEmpty());

    settings.cfg_option9 = 1;
    // The indented and the plain Fire count as one tag and the blank one is left out. The stored
    // tag keeps its indent.
    paste("146.52\t  Fire\n147\tFire\n148\t ");
    load(51, Field::tag, "EMS");
    EXPECT_EQ(sheet.easy_tags().all(), QStringList({"Fire", "EMS"}));
    EXPECT_EQ(sheet.easy_tags().of_bank(1), QStringList({"EMS"}));
    EXPECT_EQ(stored(1, Field::tag), "  Fire");
}

} // namespace
} // namespace qav::test
