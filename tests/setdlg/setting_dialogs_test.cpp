/*
 * Runs the programming dialogs against a simulated scanner with known memory. Each dialog starts
 * from the shared Programming, exchanges commands through ScannerAccess when a button asks for it,
 * and writes its values back on OK. The tests therefore look at three places: the commands heard,
 * the scanner's memory and the stored programming. Opening a dialog already sends a few commands,
 * so these are taken off the record first.
 */
#include "setdlg/ui/bank_dialogs.h"
#include "setdlg/ui/general_dialog.h"
#include "setdlg/ui/search_dialogs.h"
#include "support/scanner/simulated_scanner.h"
#include "support/user.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace qav {

using namespace test;
using testing::ElementsAre;

struct SettingDialogs : SandboxTest {
    SettingDialogs()
    {
        scanner.memory = sample_memory();
        scanner.plug_into(*this);
        // Written before a dialog is made, as the presets come from this file. Their fields are
        // start, end, mode, step and name, after three empty lines.
        write("SEARCH.TXT", "\n\n\n144,148,NFM,12.5,Ham 2 m\n108,137,AM,25,Air\n");
    }

    /// Shows the dialog and gives what it has sent on opening.
    QStringList open(QDialog& dialog)
    {
        show(dialog);
        QApplication::processEvents();
        return sent();
    }

    /// Since the last call.
    QStringList sent()
    {
        const QStringList commands = scanner.commands();
        // Clears only the list of commands; scanner.received keeps the raw bytes of the whole
        // test.
        scanner.heard.clear();
        return commands;
    }

    SimulatedScanner scanner;
    ScannerAccess access{platform, settings, run_state};
};

TEST_F(SettingDialogs, BankTagsAreSentAndStored)
{
    BankTagsDialog dialog(programming, access);
    EXPECT_EQ(open(dialog), QStringList({"KEY01", "KEY01", "IDF", "CDF", "QUF"}));
    EXPECT_TRUE(scanner.received.endsWith("QUF\r\n"));
    type_into(dialog, "name_box_9", "\"Fire\" and a long name");
    type_into(dialog, "name_box_11", "Edges");
    click(dialog, "send_button");
    // One command for each of the ten banks A to J; the name in box 11 is stored but not sent.
    EXPECT_EQ(sent().size(), 10);
    // The quotes go first and then the text is cut to 16 characters, which leaves the space after
    // "long" at the end.
    EXPECT_EQ(scanner.memory.bank(u"J").tag, "Fire and a long ");
    click(dialog, "ok_button");
    EXPECT_EQ(programming.bank_names[9] + programming.bank_names[11], "Fire and a long Edges");
}

TEST_F(SettingDialogs, EditWithoutAScannerAndLeaveUntouchedValuesAsTheyAre)
{
    ports.plugged.clear();
    // The name is too long and has quotes, the channel is out of range and the search range is no
    // range at all. OK must hand them back unchanged, because nobody edited them.
    programming.bank_names[0] = "A name, longer than \"sixteen\"";
    programming.prio_channels[0] = 1001;
    programming.search_ranges[0] = {"108", "x", "9", "", "odd"};
    // Copied after the odd values are in place, so that one typed channel is the only difference
    // allowed.
    Programming expected = programming;
    expected.prio_channels[1] = 57;

    BankTagsDialog tags(programming, access);
    SearchRangesDialog ranges(programming, access);
    PriorityDialog priority(programming, access);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&tags, &ranges, &priority}) {
        open(*dialog);
        if (dialog == &priority) {
            type_into(priority, "channel_box_1", "57");
            // Opening without a scanner is silent; only an explicit read reports the missing port.
            EXPECT_EQ(messages.texts(), QStringList());
            click(priority, "read_button");
        }
        click(*dialog, "ok_button");
    }
    EXPECT_TRUE(programming == expected);
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("/dev/test1: No such file")));
}

TEST_F(SettingDialogs, PriorityChannelsGoBothWays)
{
    PriorityDialog dialog(programming, access);
    EXPECT_EQ(open(dialog), QStringList({"KEY09", "KEY07", "IDF", "CDF", "QUF"}));
    click(dialog, "send_button");
    EXPECT_EQ(messages.texts(), QStringList("Bank F: the scanner has no channel 501."));
    // Banks A to E come before F, yet nothing was sent: all channels are checked before the first
    // command.
    EXPECT_EQ(sent(), QStringList());

    click(dialog, "read_button");
    type_into(dialog, "channel_box_0", "7");
    click(dialog, "send_button");
    // The read sends ten commands, so index 9 is its last, PC J. The writes follow with
    // three-digit channels: the typed 7 becomes A007, and B051 is what the scanner reported.
    EXPECT_EQ(sent().sliced(9, 3), QStringList({"PC J", "PC A007", "PC B051"}));
    click(dialog, "cancel_button");
    EXPECT_EQ(programming.prio_channels[0], 1);
}

TEST_F(SettingDialogs, ReportARefusedOrUnansweredCommandAndGoNoFurther)
{
    PriorityDialog dialog(programming, access);
    open(dialog);
    const std::pair<Fault, QString> cases[] = {{Fault::refusal, "refused \"PC C\""},
                                               {Fault::silence, "did not answer \"PC C\""},
                                               {Fault::no_cr, "did not answer \"PC C\""},
                                               {Fault::vanish, "did not answer \"PC C\""}};
    // A and B succeed each time and C fails, so a missing PC D shows that the reading stopped. The
    // vanishing port comes last, as nothing plugs the scanner in again here.
    for (const auto& [fault, message] : cases) {
        scanner.fail("PC C", fault, 1);
        click(dialog, "read_button");
        EXPECT_EQ(sent(), QStringList({"PC A", "PC B", "PC C"}));
        EXPECT_THAT(messages.texts().last(), HasText(message));
        EXPECT_EQ(control<QLabel>(dialog, "status_label").text(), "");
    }
}

TEST_F(SettingDialogs, TakeNoSecondCommandWhileTalkingAndStopWhenClosed)
{
    BankTagsDialog dialog(programming, access);
    open(dialog);
    // The three steps are set up beforehand because the click below returns only when the sending
    // is over; they happen in the middle of it. The second send and the OK are ignored, while
    // Escape ends the exchange after the third bank, without a message.
    clock.after(150ms, [&] { click(dialog, "send_button"); });
    clock.after(160ms, [&] { click(dialog, "ok_button"); });
    clock.after(250ms, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    click(dialog, "send_button");
    EXPECT_EQ(sent(), QStringList({"TA B A Bank: 1", "TA B B Bank: 2", "TA B C Bank: 3"}));
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(SettingDialogs, GeneralParametersGoBothWays)
{
    scanner.memory.data_skip = true;
    scanner.memory.fips_codes[15] = "006037";
    // The scanner has no such code, so the read has to empty this one. It is then sent as six
    // zeros and stored as an empty text.
    programming.fips_codes[0] = "123456";
    GeneralDialog dialog(programming, access);
    EXPECT_EQ(open(dialog), QStringList({"KEY09", "KEY07", "IDF", "CDF", "QUF"}));

    click(dialog, "read_button");
    EXPECT_EQ(sent().first(5), QStringList({"LT", "WA", "EL", "DS", "FP 00"}));
    choose(dialog, "lt_list", "Dim");
    type_into(dialog, "fips_box_10", "0061");
    click(dialog, "send_button");
    // The boxes count from 0 and the message from 1, so fips_box_10 is code 11. Nothing is sent
    // for the short code, as the commands below begin with the second attempt.
    EXPECT_EQ(messages.texts(), QStringList("FIPS code 11 must have six digits, or be empty."));
    type_into(dialog, "fips_box_10", "006111");
    click(dialog, "send_button");
    const QStringList commands = sent();
    EXPECT_EQ(commands.first(5), QStringList({"LTD", "WAF", "ELF", "DSN", "FP 00 000000"}));
    EXPECT_TRUE(commands.contains("FP 10 006111"));

    click(dialog, "ok_button");
    EXPECT_EQ(programming.fips_codes[0] + '/' + programming.fips_codes[15], "/006037");
}

TEST_F(SettingDialogs, ResetNeedsTheWordAndAYes)
{
    GeneralDialog dialog(programming, access);
    open(dialog);
    // The answers are meant for the two rounds with RESET. If "reset" raised the question too, it
    // would use up the no, the first RESET would get the yes, and the check at the start of the
    // last round would find AC already sent.
    messages.answers = {Answer::no, Answer::yes};
    for (const char* word : {"", "reset", "RESET", "RESET"}) {
        EXPECT_EQ(sent(), QStringList());
        type_into(dialog, "reset_box", word);
        click(dialog, "reset_button");
    }
    EXPECT_EQ(sent(), QStringList("AC"));
}

TEST_F(SettingDialogs, SearchRangesAreTypedOrTakenFromAPresetAndSent)
{
    SearchRangesDialog dialog(programming, access);
    EXPECT_EQ(open(dialog), QStringList({"MA001", "KEY09", "IDF", "CDF", "QUF"}));
    choose(dialog, "target_list", "C");
    click(dialog, "preset_button");
    type_into(dialog, "start_box_0", "108");
    choose(dialog, "mode_list_0", "AM");
    // The empty end and 600 lie outside the scanner's range, and 100 is below the start of 108.
    // Only the last value passes, so SI is sent just once.
    for (const char* end : {"", "600", "100", "136.975"}) {
        type_into(dialog, "end_box_0", end);
        click(dialog, "send_button");
    }
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("must lie within"), HasText("must lie within"),
                                              HasText("above the end")));
    // Limits travel as eight digits without the point, so 108 becomes 01080000. Only the two
    // filled ranges are sent.
    EXPECT_EQ(sent(), QStringList({"SI", "LL01080000 A", "LU01369750 A", "LL01440000 C", "LU01480000 C"}));

    click(dialog, "ok_button");
    // Mode and step are stored as numbers in text form: AM gives 1, while the preset's NFM and
    // 12.5 both give 4.
    EXPECT_EQ(programming.search_ranges[0], SearchRange({"0108.0000", "0136.9750", "1", "0", ""}));
    EXPECT_EQ(programming.search_ranges[2], SearchRange({"0144.0000", "0148.0000", "4", "4", "Ham 2 m"}));
}

TEST_F(SettingDialogs, SearchLimitsAreReadOnlyFromABC898)
{
    programming.search_ranges[9].tag = "Marine";
    scanner.memory.bank(u"J").lower_limit = "01560000";
    scanner.memory.bank(u"J").upper_limit = "01620250";
    SearchRangesDialog dialog(programming, access);
    open(dialog);
    scanner.model = "BC780";
    click(dialog, "read_button");
    // The model is asked for first, and a BC780 gets no further command.
    EXPECT_EQ(sent(), QStringList("SI"));
    scanner.model = "BC898T";
    click(dialog, "read_button");
    click(dialog, "ok_button");
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("No scanner detected")));
    // Only the limits are read from the scanner; the name entered earlier stays.
    EXPECT_EQ(programming.search_ranges[9], SearchRange({"0156.0000", "0162.0250", "0", "0", "Marine"}));
}

TEST_F(SettingDialogs, TheExtenderSearchesAPresetInBankJAndTouchesNoChannel)
{
    SearchExtenderDialog dialog(access);
    EXPECT_EQ(open(dialog), QStringList({"KEY01", "KEY01", "IDF", "CDF", "QUF"}));
    choose(dialog, "preset_list", "0108.0000 - 0137.0000  Air");
    click(dialog, "send_button");
    // The limits and the name of bank J are overwritten for the search, and the preset's mode and
    // step follow as RM and ST.
    EXPECT_EQ(sent(), QStringList({"LL01080000 J", "LU01370000 J", "TA S J Air", "CB J", "KEY09", "RM AM",
                                   "ST 25K"}));
    EXPECT_TRUE(scanner.memory.channels == sample_memory().channels);
}

} // namespace qav
