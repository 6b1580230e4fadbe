/*
 * Sets up a programming table by hand and compares the CSV made from it with literal text, through
 * csv_file for the lines, export_csv for a written file and the dialog for the way from a click to
 * a file. The expected sizes include the heading, so a bank gives 1 + 50 lines and ten banks give
 * 1 + 500. Choices and answers for dialogs are queued before the action that uses them.
 */
#include "files/csv_export.h"

#include "files/ui/csv_export_dialog.h"
#include "support/sandbox.h"
#include "support/user.h"

namespace qav::test {
namespace {

using testing::ElementsAre;

struct CsvExport : SandboxTest {
    QStringList lines(ExportKind kind, int bank = 0) const { return csv_file(programming, kind, bank).lines; }

    /// From the frequency on, in the order of the fields.
    void set_channel(int bank, int number, const QStringList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            programming.channels[bank][number][data_fields.at(i)] = values[i];
    }
};

TEST_F(CsvExport, Channels)
{
    set_channel(2, 1, {"0146.5200", " Fire, N;1", "1", "0", "3", "1", "1", "12", "0", "1", "3", "9"});
    // A zero frequency marks the channel as unused, so its row reads Empty and the tag is dropped.
    set_channel(2, 2, {"0000.0000", "Gone"});
    set_channel(2, 3, {"0460.1000", "", "2", "1", "4", "0", "0", "51", "1", "0", "7", "7"});
    set_channel(9, 50, {"0851.0125"});

    const QStringList bank = lines(ExportKind::current_bank, 2);
    ASSERT_EQ(bank.size(), 51);
    // Commas and semicolons in a tag become spaces, or they would shift the columns. Channel
    // numbers run on through the banks: bank index 2 starts at 2 * 50 + 1 = 101. Trunk code 2 and
    // mode code 7 have no wording and leave their columns empty.
    EXPECT_THAT(bank.first(4),
                ElementsAre("Bank,Channel,Frequency,Tag,Trunk,Delay Time,Record,Beep Alert,PL/DPL,Lockout,"
                            "Attenuator,Mode,Step",
                            "3,101,0146.5200, Fire  N 1,On,4,Off,On,97.4,Off,On,NFM,20.0", "Empty,,,,,,,,,,,",
                            "3,103,0460.1000,,,Inf.,On,Off,023,On,Off,,Auto"));

    const QStringList all = lines(ExportKind::all_banks);
    ASSERT_EQ(all.size(), 501);
    EXPECT_EQ(all.last(), "10,500,0851.0125,,,,,,None,,,,");
}

TEST_F(CsvExport, DamagedToneEndsItsBankWithAMessage)
{
    set_channel(1, 3, {"0146.5200"});
    programming.channels[1][3][Field::tone] = "265";
    file_dialogs.choices = {path("all.csv")};

    EXPECT_TRUE(export_csv(programming, ExportKind::all_banks, 0, file_dialogs, messages));
    // Channels 3 to 50 of the damaged bank are lost, which is 48 lines; the other banks are
    // written in full.
    EXPECT_EQ(contents("all.csv").count("\r\n"), 501 - 48);
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("Problem in export bank sub 1 3\n Err = 9\n Error: ")));
}

TEST_F(CsvExport, SearchRanges)
{
    programming.search_ranges[1] = {"0144.0000", "0148.0000", "2", "4", "Fire, North"};
    const QStringList file = lines(ExportKind::search_ranges);
    ASSERT_EQ(file.size(), 11);
    EXPECT_THAT(file.first(3), ElementsAre("Start,End,Tag,Mode,Step", "Empty,,,,",
                                           "0144.0000,0148.0000,Fire  North,FM,12.5"));
}

TEST_F(CsvExport, TalkgroupsCountSlotZeroAsTheTenth)
{
    Talkgroups& talkgroups = programming.tg_table[4];
    talkgroups[1] = {"16", "Fire; North"};
    talkgroups[0] = {"160", "Tenth"};
    talkgroups[90] = {"1600", "Last"};
    talkgroups[100] = {"9999", "Dummy"};

    const QStringList bank = lines(ExportKind::current_talkgroups, 4);
    ASSERT_EQ(bank.size(), 101);
    // The tenth entry of a list sits in the slot that is a multiple of ten: slot 0 is printed as
    // 1_10 and slot 90 as 10_10. Slot 100 is left out.
    EXPECT_THAT(
        QStringList({bank[0], bank[1], bank[10], bank[11], bank[100]}),
        ElementsAre("Index,ID,Tag", "1_1,16,Fire  North", "1_10,160,Tenth", "2_1,,", "10_10,1600,Last"));

    const QStringList all = lines(ExportKind::all_talkgroups);
    ASSERT_EQ(all.size(), 1001);
    // The heading and four tables of 100 rows come first, so table 4 starts at 1 + 4 * 100 = 401.
    EXPECT_EQ(all.sliced(401, 100), bank.sliced(1));
}

TEST_F(CsvExport, DialogStaysOpenUntilAFileIsWritten)
{
    write("report.CSV", "precious");
    CsvExportDialog dialog(programming, 0, platform);
    show(dialog);
    click(dialog, "search_option");

    file_dialogs.choices = {path("report")};
    // The ending is added before the check for an existing file, so the question is about
    // report.CSV.
    messages.answers = {Answer::no};
    click(dialog, "ok_button");
    EXPECT_EQ(contents("report.CSV"), "precious");

    file_dialogs.choices = {path("missing/report")};
    click(dialog, "ok_button");
    EXPECT_THAT(messages.texts().last(), HasText("Problem in export routine 1.\n Err = 75\n Error: "));
    EXPECT_TRUE(dialog.isVisible());

    file_dialogs.choices = {path("ranges")};
    click(dialog, "ok_button");
    EXPECT_TRUE(contents("ranges.CSV").startsWith("Start,End,Tag,Mode,Step\r\nEmpty,,,,\r\n"));
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace qav::test
