/*
 * Runs the three imports that copy banks from another file into the programming: channels and
 * talkgroups from a memory file, and channels from an Icf file. The import helpers first queue the
 * file to be chosen and the actions for the window that will open, then call the import, which
 * goes through both before it returns. Source banks are picked by their button or by a click in
 * the viewer's column. Several tests compare the programming as a whole, so a change outside the
 * imported banks fails too.
 */
#include "files/ui/bank_imports.h"

#include "files/icf_sample.h"
#include "files/memory_file.h"
#include "files/memory_import.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>

namespace qav::test {
namespace {

using testing::ElementsAre;

bool enabled(const QWidget& window, const QString& name)
{
    return control(window, name).isEnabled();
}

QString caption(const QWidget& window, const QString& name)
{
    return control<QAbstractButton>(window, name).text();
}

bool is_red(const QWidget& window, const QString& name)
{
    return control(window, name).palette().color(QPalette::WindowText) == Qt::red;
}

QString cell(const QWidget& window, int row, int column)
{
    return control<QTableWidget>(window, "viewer").model()->index(row, column).data().toString();
}

void click_column(const QWidget& window, int column)
{
    auto& viewer = control<QTableWidget>(window, "viewer");
    const QModelIndex index = viewer.model()->index(0, column);
    // The rectangle of a cell scrolled out of view lies outside the viewport, and a click there
    // would miss it.
    viewer.scrollTo(index);
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, viewer.visualRect(index).center());
}

struct BankImports : SandboxTest {
    using Use = std::function<void(QWidget&)>;

    // Bank 4 of the other file has entries at the first and last place, a zero frequency that the
    // viewer shows as blank, and a scan list name that must not come over. Bank 0 here is in use,
    // so importing into it raises the question.
    BankImports()
    {
        other.bank_names[4] = "Air & Sea";
        other.channels[4][1] = Channel::blank("0121.5000", "1");
        other.channels[4][2] = Channel::blank("0000.0000");
        other.channels[4][100] = Channel::blank("0156.8000");
        other.tg_table[4][0] = {"1616", "Dispatch", "1", "0", "x"};
        other.tg_table[4][99] = {"i1234"};
        other.scanlist_names[4][0] = "Not imported";
        programming.channels[0][1] = Channel::blank("0146.5200", "mine");
    }

    /// The first so many lines of the other file.
    QString other_file(int lines = 2107) const
    {
        return write("other.Mem", memfile_lines(other, true).first(lines).join("\r\n").toLatin1());
    }

    void import_channels(const QString& file, Use use)
    {
        file_dialogs.choices = {file};
        when_open("i2cpart", std::move(use));
        import_mem_channels(programming, platform, nullptr);
    }

    void import_talkgroups(Use use)
    {
        file_dialogs.choices = {other_file()};
        when_open("trcpart", std::move(use));
        import_mem_talkgroups(programming, platform, nullptr);
    }

    void import_icf(Use use)
    {
        file_dialogs.choices = {write("radio.Icf", icf_text({{100, icf_line("01455000")}}).toLatin1())};
        when_open("icfpart2", std::move(use));
        import_icf_file(programming, settings, icf_src_bank, platform, nullptr);
    }

    Programming other;
    // Passed to each Icf import and kept between two of them, which is how the source bank is
    // remembered.
    int icf_src_bank = 0;
};

TEST_F(BankImports, ChannelsGoIntoTheChosenBankAfterAQuestion)
{
    Programming expected = programming;
    for (int index = 1; index <= 100; ++index)
        expected.channels[0][index].copy_data(other.channels[4][index]);

    // The first answer belongs to Apply and leaves the bank as it was, the second to OK, which
    // imports and closes the window.
    messages.answers = {Answer::no, Answer::yes};
    import_channels(other_file(), [&](QWidget& window) {
        EXPECT_THAT(QStringList({cell(window, 0, 4), cell(window, 1, 4), cell(window, 99, 4)}),
                    ElementsAre("0121.5000", "", "0156.8000"));
        EXPECT_TRUE(is_red(window, "destination_0"));
        click_column(window, 4);
        EXPECT_FALSE(enabled(window, "apply_button"));

        click(window, "destination_0");
        EXPECT_TRUE(control(window, "red_warning").isVisible());
        click(window, "apply_button");
        EXPECT_EQ(programming.channels[0][1][Field::frequency], "0146.5200");
        click(window, "ok_button");
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_TRUE(programming == expected);
    EXPECT_EQ(messages.texts().last(), "Bank is not empty!\nDo you want to override the data in this bank?");
}

TEST_F(BankImports, AppliedBankStaysAfterCancel)
{
    import_channels(other_file(), [&](QWidget& window) {
        click(window, "names_button");
        // Qt shows a doubled ampersand as one; a single one would mark a shortcut.
        EXPECT_EQ(caption(window, "source_4"), "5: Air && Sea");
        click(window, "names_button");
        EXPECT_EQ(caption(window, "source_4"), "Bank 5");

        click(window, "source_4");
        click(window, "destination_10");
        EXPECT_FALSE(control(window, "red_warning").isVisible());
        click(window, "apply_button");
        // Apply has written to destination_10 at once and is off right after it. Cancel then drops
        // only the later choice of bank 1.
        EXPECT_FALSE(enabled(window, "apply_button"));
        click(window, "destination_1");
        click(window, "cancel_button");
    });
    EXPECT_TRUE(bank_used(programming, dummy_bank));
    EXPECT_FALSE(bank_used(programming, 1));
}

TEST_F(BankImports, FileThatWasNotReadCannotWipeBanks)
{
    const Programming before = programming;
    const QString huge = write("huge.mem", QByteArray((64 << 20) + 1, ' '));
    // 1013 lines are one too few for the channels, and the last file is one byte over 64 MiB.
    // After each, import all and OK have nothing to copy and leave the banks alone.
    for (const QString& file : {path("missing.mem"), write("notes.mem", "Notes"), other_file(1013), huge}) {
        import_channels(file, [](QWidget& window) {
            click(window, "destination_1");
            EXPECT_FALSE(enabled(window, "apply_button"));
            click(window, "import_all_button");
            click(window, "ok_button");
        });
    }
    import_mem_channels(programming, platform, nullptr); // cancelled
    EXPECT_THAT(messages.texts(), ElementsAre("Not a valid file!", "File is not compatible.",
                                              "Not a valid file!", huge + ": The file is too large"));
    EXPECT_TRUE(programming == before);
}

TEST_F(BankImports, BringNoLongerATagThanTheTableHolds)
{
    other.channels[4][1][Field::tag] = QString(100, u'x');
    read_mem_channels(other_file()).banks[4].copy_to(programming, 0);
    EXPECT_EQ(programming.channels[0][1][Field::tag], QString(16, u'x'));
}

// A channel import can do with 1014 lines, while a talkgroup import needs 2034 and fails with one
// less.
TEST_F(BankImports, EachImportNeedsOnlyItsOwnSections)
{
    EXPECT_EQ(read_mem_channels(other_file(1014)).banks.size(), 10);
    EXPECT_EQ(read_mem_talkgroups(other_file(2033)).problem, "Not a valid file!");
    EXPECT_EQ(read_mem_talkgroups(other_file(2034)).banks.size(), 10);
}

TEST_F(BankImports, BankWithOnlyTalkgroupsIsNotOverwrittenUnasked)
{
    programming.tg_table[2][0].id = "i77";
    messages.answers = {Answer::no};
    import_talkgroups([](QWidget& window) {
        EXPECT_EQ(cell(window, 0, 4), "1616");
        // Bank 2 has no channel, so this is red for its one talkgroup.
        EXPECT_TRUE(is_red(window, "destination_2"));
        EXPECT_FALSE(is_red(window, "destination_3"));
        click(window, "destination_2");
        click(window, "ok_button");
    });
    EXPECT_EQ(programming.tg_table[2][0].id, "i77");
}

TEST_F(BankImports, AllTalkgroupsAndNothingElse)
{
    programming.tg_table[4][100].id = programming.tg_table[dummy_bank][0].id = "32";
    Programming expected = programming;
    expected.tg_table[4][0] = other.tg_table[4][0];
    expected.tg_table[4][99] = other.tg_table[4][99];
    // Set after the copy was taken: bank 9 is empty in the other file, so the import has to clear
    // this entry. Index 100 and the dummy bank, set before, lie outside what is imported and stay.
    programming.tg_table[9][5].id = "48";

    import_talkgroups([](QWidget& window) { click(window, "import_all_button"); });
    EXPECT_TRUE(programming == expected);
}

TEST_F(BankImports, IcfBankNeedsADestinationAndIsRemembered)
{
    messages.answers = {Answer::yes};
    import_icf([](QWidget& window) {
        EXPECT_EQ(cell(window, 0, 2), " 0145.500000");
        click_column(window, 8);
        EXPECT_FALSE(enabled(window, "apply_button"));
        click_column(window, 2);
        click(window, "apply_button");
    });
    // No column is clicked this time. The source is still column 2 from the first import, which
    // had no destination and so brought the beep and the first message.
    import_icf([](QWidget& window) {
        click(window, "destination_0");
        click(window, "ok_button");
    });
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_THAT(messages.texts(),
                ElementsAre("Select destination bank.",
                            "Bank A is not empty!\nDo you want to override the data in this bank?"));
    EXPECT_EQ(programming.channels[0][1][Field::frequency], " 0145.500000");
}

TEST_F(BankImports, AllIcfBanksFillTheFirstEight)
{
    // Bank 7 is the last to be overwritten and bank 8 the first left alone. Only bank 2 has data
    // in the Icf file, so banks 0 and 7 end up empty.
    programming.channels[7][1] = programming.channels[8][1] = programming.channels[0][1];
    import_icf([](QWidget& window) { click(window, "import_all_button"); });
    for (int bank = 0; bank <= dummy_bank; ++bank)
        EXPECT_EQ(bank_used(programming, bank), bank == 2 || bank == 8) << bank;
}

} // namespace
} // namespace qav::test
