/*
 * Sends channels from the table to the simulated scanner and checks the commands on the line, what
 * the scanner then holds, and the messages. Active banks go first, then trunk types and channels,
 * and bank tags and priority channels last. A value that has no form on the line is left out or
 * sent as empty, and is named in a message at the end, apart from what the scanner refused. send()
 * opens a new link each time, which forgets the earlier commands and messages.
 */
#include "link_fixture.h"

#include "link/channel_commands.h"
#include "startup/data_files.h"

namespace qav::test {
namespace {

struct ChannelUpload : LinkTest {
    // Replaces the whole channel, with tone "0", and returns the one in the table, so that a test
    // can go on to set its other fields.
    Channel& fill(int number, const QString& frequency = "0162.5500")
    {
        return programming.channel(number) = Channel::blank(frequency, "0");
    }
};

TEST_F(ChannelUpload, SendsNineCommandsForAChannelAndOneForAnEmptyOne)
{
    Channel& channel = fill(51, "0154.4300");
    channel[Field::trunk] = channel[Field::lockout] = "1";
    channel[Field::delay] = "4";
    channel[Field::step] = "7";
    fill(52, "Empty");
    programming.trunk_types[1] = "8";

    ASSERT_TRUE(send(channels(51, 52)));
    // The nine commands run from the first PM051 to CS000. The frequency goes out both before and
    // after the step, with a T in place of the space for a trunked channel. Trunk type 8 is 9 on
    // the line, and step 7 is AUTO. "Empty" is no frequency, so channel 52 gets eight zeros and
    // nothing more.
    EXPECT_EQ(wire(),
              "KEY07|100|KEY07|100|TR B 9|100|MA051|200|PM051T01544300|100|ST AUTO|100|PM051T01544300|"
              "100|LON|100|ATF|100|ARF|100|DLN|100|RM FM|100|CS000|200|PM052 00000000");
    EXPECT_EQ(contents("txlog.txt"),
              "PM051 PM051T01544300 ts:0 chanid:51 bank:1 ch:1 tyes:1 ttype:8 ttyper:\r\n"
              "Error: NOT_8 senddata txd:Empty bk:1 ka:2\r\n"
              "PM052 PM052 00000000 ts:1 chanid:52 bank:1 ch:2 tyes:1 ttype:8 ttyper:\r\n");
}

TEST_F(ChannelUpload, GoesOnWithoutItsTraceWhereAPipeHasTheTracesName)
{
    make_pipe("txlog.txt");
    fill(51, "0154.4300");
    ASSERT_TRUE(send(channels(51, 51)));
    EXPECT_THAT(scanner.commands(), testing::Contains("PM051 01544300"));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(is_pipe("txlog.txt"));
}

TEST_F(ChannelUpload, SendsAFrequencyOfAnotherFormByItsValueAsTheSheetShowsIt)
{
    // As the ICF import, the free-text import and other programs write them.
    const std::pair<QString, QString> cases[] = {
        {" 0145.500000", "PM002 01455000"}, {"146.52", "PM002 01465200"}, {" 146.5200", "PM002 01465200"}};
    for (const auto& [frequency, program] : cases) {
        fill(2, frequency);
        ASSERT_TRUE(send(channels(2, 2)));
        EXPECT_EQ(scanner.commands().filter("PM"), QStringList({program, program})) << qPrintable(frequency);
    }
}

TEST_F(ChannelUpload, SetsATrunkTypeOnlyWhereItIsNeeded)
{
    for (const int bank : {0, 1, 2, 3})
        fill(channel_number(bank, 9))[Field::trunk] = bank == 3 ? "0" : "1";
    programming.trunk_types.fill("4");
    programming.trunk_types[1] = "10";
    scanner.memory.bank(u"C").trunk.type = "E2-UHF";
    ASSERT_TRUE(send(all_banks({.frequencies = true})));
    // Banks A and C differ only in what the scanner holds: C has its type already. B sends nothing
    // for type 10, and D has no trunked channel.
    EXPECT_EQ(scanner.commands().filter("TR "), QStringList("TR A 4 04160000 0125 381"));

    programming.trunk_types[0] = "1";
    settings.cfg_option8 = 1;
    ASSERT_TRUE(send(all_banks({.frequencies = true})));
    EXPECT_EQ(scanner.commands().filter("TR "), QStringList());
}

TEST_F(ChannelUpload, SkipsASettingWithoutACodeAndNamesIt)
{
    Channel& channel = fill(2);
    // A step is stored as a code. 12.5K is "3", so the text "12.5" matches none. The commands for
    // step, delay and mode are left out, and the others still go.
    channel[Field::step] = "12.5";
    channel[Field::delay] = "9";
    channel[Field::mode] = "AX";
    ASSERT_TRUE(send(channels(2, 2)));
    EXPECT_EQ(wire(),
              "KEY07|100|KEY07|300|PM002 01625500|100|PM002 01625500|100|LOF|100|ATF|100|ARF|100|CS000");
    EXPECT_EQ(messages.texts(),
              QStringList("Not sent as in the file, the scanner has no such value: A 2 step "
                          "12.5, A 2 delay 9, A 2 mode AX"));
}

TEST_F(ChannelUpload, SendsAFrequencyTextWithoutAValueAsTheEmptyRowThatTheSheetShowsAndSaysSo)
{
    scanner.memory = sample_memory();
    fill(1, "#My radio");
    // The literal is split because \x takes in all hex digits that follow and would swallow the
    // 146. The message shows the control character as a space.
    fill(5, "\x05"
            "146.52 7nd 145");
    ASSERT_TRUE(send(channels(1, 5)));
    EXPECT_EQ(scanner.commands().filter(QRegularExpression("^PM00[15]")),
              QStringList({"PM001 00000000", "PM005 00000000"}));
    EXPECT_EQ(scanner.memory.channel(1), ScannerChannel());
    EXPECT_EQ(scanner.memory.channel(5), ScannerChannel());
    EXPECT_EQ(messages.texts(), QStringList("Not sent as in the file, the scanner has no such value: "
                                            "A 1 frequency #My radio, A 5 frequency  146.52 7nd 145"));
}

TEST_F(ChannelUpload, ALetterThatTheLineCannotCarryHoldsUpNoChannelOfASend)
{
    fill(1, QString::fromLatin1("\xff"
                                "0146.5200"));
    for (const int number : {2, 250, 500})
        fill(number);
    ASSERT_TRUE(send(all_banks({.frequencies = true})));
    EXPECT_THAT(scanner.commands(), testing::IsSupersetOf({"PM001 00000000", "PM002 01625500",
                                                           "PM250 01625500", "PM500 01625500"}));
    EXPECT_EQ(scanner.memory.channel(500).frequency, "01625500");
    EXPECT_EQ(messages.texts(), QStringList(QString::fromLatin1("Not sent as in the file, the scanner has no "
                                                                "such value: A 1 frequency \xff"
                                                                "0146.5200")));
}

TEST_F(ChannelUpload, SendsOnlyProgrammingCommandsOfTheirFormForWhatTheFreeTextImportWrites)
{
    const QString held_back = "Not sent as in the file, the scanner has no such value: A 3 frequency ";
    // 12345.6 needs five digits before the point, so no command goes out. 0.00000001 is less than
    // the last of the four decimals and becomes zeros. Of "0146;5200" the part before the
    // semicolon is used, and nothing is reported.
    const std::tuple<QString, QStringList, QStringList> cases[] = {
        // Eight digits cannot carry it, so the scanner keeps what it has.
        {"12345.6", {}, {held_back + "12345.6"}},
        {"0.00000001", {"PM003 00000000"}, {held_back + "0.00000001"}},
        {"0146;5200", {"PM003 01460000", "PM003 01460000"}, {}}, // as the sheet shows it
    };
    for (const auto& [frequency, programs, told] : cases) {
        scanner.memory.channel(3).frequency = "01550000";
        fill(3, frequency);
        ASSERT_TRUE(send(channels(3, 3)));
        EXPECT_EQ(scanner.commands().filter("PM"), programs) << frequency;
        EXPECT_EQ(scanner.memory.channel(3).frequency, programs.isEmpty() ? "01550000" : programs[0].mid(6));
        EXPECT_EQ(messages.texts(), told);
    }
}

TEST_F(ChannelUpload, KeysInAFrequencyWhoseStepIsNotTheBands)
{
    settings.cfg_option2 = 1;
    settings.com_baud = 9600;
    fill(2)[Field::step] = "4";
    fill(3)[Field::step] = "3";
    ASSERT_TRUE(send(channels(2, 3)));
    // Step 4 is 25K, and 162.55 is keyed in digit by digit with KEY03 as the point. Channel 3,
    // with step 3, goes by PM as usual.
    EXPECT_THAT(wire(),
                HasText("ST 25K|500|KEY02 1|200|KEY02 6|200|KEY02 2|200|KEY03|200|KEY02 5|200|KEY02 5|"
                        "600|KEY04|200|KEY04|200|KEY14|100|LOF"));
    EXPECT_THAT(wire(), HasText("ST 12.5K|100|PM003 01625500"));
    EXPECT_EQ(settings.cfg_9khz, 0);

    // Zeros at both ends are dropped: 00250000 is keyed as 25 and the point, 01000005 as 100, the
    // point and 0005.
    EXPECT_EQ(frequency_keys("00250000").join(""), "KEY02 2KEY02 5KEY03KEY04KEY04");
    EXPECT_EQ(frequency_keys("01000005").join("").remove("KEY02 "), "100KEY030005KEY04KEY04");
}

TEST(ToneCommand, IsBuiltFromTheValueAndNotForACodeThatTheScannerLacks)
{
    // Codes with an L are stored 160 higher: 170 is 010L and 314 is 154L. 155 falls between the
    // two sets and 315 past them, so neither has a command. Text after the number is dropped; a CR
    // kept from it would begin a second command.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"", "CS000"},          {" ", "CS000"},
        {"None", "CS000"},      {"51", "CS051"},
        {"154", "CS154"},       {"170", "CS010L"},
        {"314", "CS154L"},      {"010L", "CS010L"},
        {"012\r", "CS012"},     {"0\rAC", "CS000"},
        {"155", std::nullopt},  {"315", std::nullopt},
        {"999L", std::nullopt}, {"2147483647", std::nullopt}};
    for (const auto& [tone, command] : cases) {
        const auto code = tone_of(Channel::blank({}, tone));
        EXPECT_EQ(code ? std::optional(set_tone(*code)) : std::nullopt, command) << tone;
    }
}

TEST_F(ChannelUpload, SendsAToneCodeThatTheScannerLacksAsTheBlankCellShowsItAndSaysSoApartFromRefusals)
{
    // This tone must give way to 000, or the scanner would go on using it while the sheet shows a
    // blank cell. Channel 3 is refused once at PM003 and still gets its tone.
    scanner.memory.channel(2).tone = "012";
    fill(1)[Field::tone] = "2147483647"; // from a file
    fill(2)[Field::tone] = "999";
    fill(3)[Field::tone] = "51";
    scanner.fail("PM003", Fault::refusal, 1);
    ASSERT_TRUE(send(channels(1, 3)));
    EXPECT_EQ(scanner.commands().filter("CS"), QStringList({"CS000", "CS000", "CS051"}));
    EXPECT_EQ(scanner.memory.channel(2).tone, "000");
    EXPECT_EQ(messages.texts(),
              QStringList("The scanner refused data of these channels: 3\n"
                          "Not sent as in the file, the scanner has no such value: A 1 tone 2147483647, "
                          "A 2 tone 999"));
}

TEST_F(ChannelUpload, SendsActiveBanksFirstAndTagsAndPrioritiesLast)
{
    settings.cfg_linkbank = 1;
    programming.scan_banks_on[0] = programming.scan_banks_on[9] = 1;
    // The CR is dropped from the tag. If it were kept, it would end the command and make AC a
    // command of its own.
    programming.bank_names[3] = "x\rAC";
    programming.prio_channels[3] = 7;
    fill(151);
    ASSERT_TRUE(send(single_bank(3, {.frequencies = true})));
    EXPECT_TRUE(wire().startsWith("SB AJ|500|KEY07|"));
    EXPECT_TRUE(wire().endsWith("PM200 00000000|TA B D xAC|100|PC D7"));

    settings.cfg_synctagst = 0;
    ASSERT_TRUE(send(single_bank(3, {.frequencies = true})));
    EXPECT_TRUE(wire().endsWith("PM200 00000000"));
}

TEST_F(ChannelUpload, SendsEachBankNameAsATagThatTheScannerCanShowAndSaysWhereTheyDiffer)
{
    write("names.dat", QByteArray(200'000, 'x') + "\r\nCaf\xe9 \x80uro\r\n\x9b[2J Fire\r\nPolice\r\n");
    read_names_dat(platform.folder, programming);
    programming.bank_names[4] = "Police Department North"; // as a name that no file gave
    const auto names = programming.bank_names;
    ASSERT_TRUE(send(all_banks({.trunk_settings = true})));
    EXPECT_EQ(scanner.commands().filter("TA B ").first(5),
              QStringList({"TA B A xxxxxxxxxxxxxxxx", "TA B B Cafe uro", "TA B C [2J Fire", "TA B D Police",
                           "TA B E Police Departmen"}));
    EXPECT_EQ(scanner.memory.bank(u"J").tag, "Bank: 10");
    // Bank A is not named although its line in the file had 200,000 letters: its name was already
    // cut to the length of a tag when it was read. The name of bank E did not pass through the
    // reader and is cut on sending, so it differs.
    EXPECT_EQ(
        messages.texts(),
        QStringList("The scanner takes a tag of up to 16 characters, without accents. These banks got a "
                    "tag that differs from their name:\nBank B: Cafe uro\nBank C: [2J Fire\n"
                    "Bank E: Police Departmen"));
    EXPECT_TRUE(programming.bank_names == names);
}

TEST_F(ChannelUpload, AsksTwiceBeforeClearingWhatASingleBankReadLeftOut)
{
    // At 1, as LinkTest has it, the questions are skipped. The second one is asked because
    // one_bank_read is set, and a no to it leaves the line untouched.
    settings.cfg_expert = 0;
    run_state.one_bank_read = true;
    messages.answers = {Answer::yes, Answer::no};
    EXPECT_FALSE(send(all_banks({.frequencies = true, .trunk_ids = true})));
    EXPECT_EQ(
        messages.texts(),
        QStringList({"Please confirm data upload.\rChannels: 1 / 500\rAre you sure?",
                     "WARNING: Please re-confirm data upload.\rYou previously downloaded 1 bank and now you "
                     "want to upload all banks.\rAll remaining channels will be cleared!\rAre you sure?"}));
    EXPECT_EQ(wire(), "");

    messages.answers = {Answer::yes, Answer::yes};
    EXPECT_TRUE(send(all_banks({.frequencies = true})));
    EXPECT_FALSE(run_state.one_bank_read);
}

TEST_F(ChannelUpload, RepeatsAChannelAfterSilenceAndNamesTheRefusedOnes)
{
    for (const int number : {1, 2, 3})
        fill(number)[Field::attenuator] = "1";
    scanner.fail("ATN", Fault::silence, 1);
    scanner.fail("PM002", Fault::refusal, 1);
    scanner.fail("PM004", Fault::refusal);
    ASSERT_TRUE(send(channels(1, 4)));
    // Silence in the middle of a channel starts it again from MA001, not from ATN, so its settings
    // go out once more from the beginning.
    EXPECT_THAT(wire(), HasText("|ATN|1000||200||200|MA001|200|PM001 01625500|100|ST 5K|"));
    EXPECT_TRUE(scanner.memory.channel(1).attenuator);
    // Channel 2 is named though its second PM002 was accepted, and channel 4 though it was just to
    // be emptied.
    EXPECT_EQ(messages.texts(), QStringList("The scanner refused data of these channels: 2, 4"));
}

TEST_F(ChannelUpload, DoesNotTakeALateReplyToTheBankSelectionForTheChannels)
{
    // If the late reply to MA051 passed for the one to PM051, the replies would shift by one, and
    // this refusal would be laid to a later command.
    scanner.fail("PM051", Fault::refusal);
    scanner.fail("MA", Fault::split);
    settings.cfg_delay1 = 25;
    for (const auto latency : {45ms, 70ms}) { // its first half is in time, or none of it
        open(Direction::send);
        scanner.latency = latency;
        ASSERT_TRUE(link->send(channels(51, 52)));
        EXPECT_EQ(messages.texts(), QStringList("The scanner refused data of these channels: 51"));
    }
}

TEST_F(ChannelUpload, DeleteBankClearsTheScannerAndNamesWhatItDidNotConfirm)
{
    scanner.memory = sample_memory();
    fill(101);
    settings.cfg_expert = 0;
    messages.answers = {Answer::yes};
    scanner.fail("PM102", Fault::refusal);
    scanner.fail("PM103", Fault::silence);
    scanner.fail("PM150", Fault::silence);
    open(Direction::read).delete_bank(single_bank(2, {}));

    EXPECT_TRUE(wire().startsWith("200|PM101 00000000|200|PM102 00000000|200|"));
    // Fifty commands for fifty channels: unlike in a send, a silent one is not repeated. The table
    // keeps its channel 101, as the deletion is for the scanner alone.
    EXPECT_EQ(scanner.commands().filter("PM").size(), 50);
    EXPECT_EQ(scanner.memory.channel(104), ScannerChannel());
    EXPECT_TRUE(programming.channel(101).in_use());
    EXPECT_EQ(messages.texts(),
              QStringList({"You selected to delete all data in bank 3.\r101 / 150\rAre you sure?",
                           "The scanner did not confirm the deletion of these channels: 102-103, 150"}));
}

} // namespace
} // namespace qav::test
