/*
 * Runs whole transfers through ScannerLink against the simulated scanner: the opening, a full
 * table sent and read back, refused choices, a busy port, STOP at many points and a slow line.
 * Opening and transfer are separate steps. A link whose opening failed can still be used, as a
 * transfer tries the port again. The last two tests cover the helpers that hold a range to the
 * scanner's channels and put channel numbers into words.
 */
#include "link_fixture.h"

#include "platform/numbers.h"
#include "support/full_table.h"

namespace qav::test {
namespace {

// Has no scope, which a transfer refuses; all_banks() and single_bank() add one.
constexpr Selection everything = {.frequencies = true, .trunk_ids = true, .trunk_settings = true};
const QString no_scanner = "No scanner detected at comport. Check baudrate/comport/scanner is in remote mode";

TEST_F(LinkTest, GreetsTheScannerAndAsksForItsTrunkTypes)
{
    settings.cfg_delay1 = 10;
    // The link lives for this one statement. Its end closes the port, which the last check of the
    // test relies on.
    ScannerLink(platform, programming, settings, run_state, display).open(Direction::send);
    EXPECT_EQ(scanner.received, "KEY00\rMA001\rIDF\rCDF\rQUF\rMA001\rVR\rSI\r"
                                "TB A\rTB A\rTB B\rTB C\rTB D\rTB E\rTB F\rTB G\rTB H\rTB I\rTB J\r");
    // Twenty pauses of 25 ms, although cfg_delay1 is 10: nine for the eight commands up to SI and
    // eleven for the TB commands.
    EXPECT_EQ(clock.now(), (9 + 11) * 25ms);
    EXPECT_EQ(contents("version.ini"), "VR1.00\rSI BC898T\r\r\n");
    EXPECT_EQ(display.statuses.last(), "Trunk type read Ok");
    EXPECT_FALSE(scanner.port_open);
}

TEST_F(LinkTest, FiveHundredChannelsComeBackAsTheyWereSent)
{
    const Programming sent = programming = full_table();
    ASSERT_TRUE(send(all_banks({.frequencies = true})));
    EXPECT_EQ(clock.now() - started, 503'800ms + 10 * 100ms); // and ten trunk types
    EXPECT_EQ(scanner.memory.bank(u"J").tag, sent.bank_names[9]);

    programming = {};
    ASSERT_TRUE(read(all_banks({.frequencies = true})));
    EXPECT_EQ(clock.now() - started, 151'600ms);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(programming.prio_channels == sent.prio_channels);
    for (int number = 1; number <= scanner_channels; ++number) {
        const Channel& channel = programming.channel(number);
        for (const Field field : {Field::frequency, Field::trunk, Field::line_out, Field::delay,
                                  Field::lockout, Field::attenuator, Field::mode, Field::step})
            ASSERT_EQ(channel[field], sent.channel(number)[field]) << number << " field " << int(field);
        // Compared as numbers, since the "051" of the scanner and a typed "51" are the same tone.
        ASSERT_EQ(leading_int(channel[Field::tone]), leading_int(sent.channel(number)[Field::tone]))
            << number;
    }
}

TEST_F(LinkTest, RefusesAnIncompleteChoiceBeforeTouchingAnything)
{
    // The first five choices lack what to transfer, the scope or the bank. The sixth is complete,
    // but bank E of the empty table has nothing in it.
    const std::tuple<Direction, Selection, QString> cases[] = {
        {Direction::read, all_banks({}), "Please select which data you want to download."},
        {Direction::send, all_banks({}), "Please select which data you want to upload."},
        {Direction::read, everything, "Please select All Banks or Single Bank."},
        {Direction::send, {.trunk_settings = true}, "Please select All Banks or Single Bank."},
        {Direction::read,
         {.trunk_ids = true, .scope = Scope::single_bank},
         "Please select which bank you want to download."},
        {Direction::send, single_bank(4, everything), "There is nothing to send!"},
    };
    for (const auto& [direction, selection, message] : cases) {
        EXPECT_FALSE(direction == Direction::read ? read(selection) : send(selection));
        EXPECT_EQ(messages.texts(), QStringList(message));
        EXPECT_EQ(wire(), "");
    }
}

TEST_F(LinkTest, RefusesAnotherRadio)
{
    scanner.model = "BC780";
    EXPECT_FALSE(send(all_banks(everything)));
    EXPECT_EQ(messages.texts(), QStringList(no_scanner + '.'));
    EXPECT_EQ(scanner.commands(), QStringList({"SI", "SI"}));
    EXPECT_FALSE(run_state.scanner_found);
}

TEST_F(LinkTest, SaysWhyThePortDoesNotOpenAndWorksOnceItDoes)
{
    // The rival takes the port before the link opens. Below, link->read() is called directly,
    // because read() of the fixture would open a new link and forget the first message.
    auto rival = ports.port(1, 9600);
    ASSERT_TRUE(rival->open());
    link.emplace(platform, programming, settings, run_state, display).open(Direction::read);
    EXPECT_FALSE(link->read(channels(1, 1)));
    EXPECT_THAT(
        messages.texts(),
        testing::ElementsAre("The selected comport is already in use or not available in your system!\n"
                             "/dev/test1: Device or resource busy",
                             HasText("Another device/software is using the comport"), no_scanner));

    rival.reset();
    EXPECT_TRUE(link->read(channels(1, 1)));
    EXPECT_TRUE(run_state.scanner_found);
}

TEST_F(LinkTest, StopEndsAReadOrAChannelAtOnceAndTheNextTransferRuns)
{
    const Programming table = full_table();
    const Selection bank_a = single_bank(0, everything);
    // These use the one link opened below. The fixture's read() and send() would build a new one
    // each time and hide a STOP that lingers into the next transfer. deleting() itself supplies
    // the false that the loop expects.
    const auto reading = [&] { return link->read(bank_a); };
    const auto sending = [&] { return link->send(bank_a); };
    const auto deleting = [&] {
        link->delete_bank(bank_a);
        return false;
    };
    const std::pair<std::function<bool()>, QStringList> cases[] = {
        {sending, {"SI", "KEY07", "MA001", "LOF", "KEY03", "TA B A " + table.bank_names[0]}},
        {reading, {"PC A", "RM", "TG A C3", "TC A", "FB A 4", "PC F"}},
        {deleting, {"PM007 00000000"}},
    };
    settings.cfg_9khz = 1;
    scanner.memory.bank(u"A").trunk.type = "TYPE 1";
    open(Direction::send);
    for (const auto& [run, commands] : cases) {
        for (const QString& command : commands) {
            programming = table;
            stop_after(command);
            EXPECT_FALSE(run()) << command;
            // Nothing may follow the command, and the clock may not move past the moment of STOP:
            // the rest of a pause is not waited out.
            EXPECT_EQ(scanner.commands().last(), command);
            EXPECT_EQ(clock.now(), stopped) << command;
        }
    }
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(LinkTest, ASlowLineChangesNeitherTheCommandsNorTheResult)
{
    // Sends from a full table to an emptied scanner and reads back into an empty table. The bytes
    // on the line and the table that comes back are returned as a pair, so that a slow run can be
    // held against a prompt one.
    const auto round_trip = [&](Milliseconds latency) {
        scanner.latency = latency;
        scanner.memory = {};
        scanner.received.clear();
        programming = full_table();
        EXPECT_TRUE(send(single_bank(1, everything)));
        EXPECT_EQ(messages.texts(), QStringList());
        programming = {};
        EXPECT_TRUE(read(single_bank(1, everything)));
        EXPECT_EQ(messages.texts(), QStringList());
        return std::pair(scanner.received, programming);
    };
    settings.cfg_textra = 1;
    const auto prompt = round_trip(0ms);
    scanner.fail("", Fault::split);
    EXPECT_TRUE(round_trip(50ms) == prompt);
}

TEST_F(LinkTest, StopDoesNotCutTheOpeningShort)
{
    // The hook can be set before there is a link, as open() builds one before IDF goes out.
    stop_after("IDF");
    open(Direction::send);
    EXPECT_EQ(display.statuses.last(), "Trunk type read Ok");
}

TEST(ChannelRange, IsHeldToTheScannersChannels)
{
    // The ends may come in either order and are held to 1 and 500. Text without a number gives 1,
    // and decimals are cut off.
    const std::tuple<QString, QString, int, int> cases[] = {{"10", "5", 5, 10},
                                                            {"0", "2000", 1, 500},
                                                            {"", "-", 1, 1},
                                                            {"600", "700", 500, 500},
                                                            {"2.5", "2.5", 2, 2}};
    for (const auto& [one, other, first, last] : cases) {
        const Span span = channel_range(one, other);
        EXPECT_EQ(std::pair(span.first, span.last), std::pair(first, last)) << one << ".." << other;
    }
}

TEST(ChannelList, NamesWholeBanksByTheirLetterAndTheRestAsTheTabsNumberThem)
{
    const auto from_to = [](int first, int last) {
        std::vector<int> numbers;
        for (int number = first; number <= last; ++number)
            numbers.push_back(number);
        return numbers;
    };
    std::vector<int> scattered = {3, 7, 8, 9, 60};
    std::ranges::copy(from_to(101, 150), std::back_inserter(scattered));
    std::ranges::copy(from_to(201, 300), std::back_inserter(scattered));
    // Fifty numbers make a bank: 75 is B 25 and 120 is C 20. 101-150 and 201-300 cover whole
    // banks, so they appear as C and E-F without numbers.
    const std::pair<std::vector<int>, QString> cases[] = {
        {from_to(1, 500), "A-J"},
        {from_to(75, 120), "B 25-50, C 1-20"},
        {scattered, "A 3, 7-9, B 10, C, E-F"},
    };
    for (const auto& [numbers, text] : cases)
        EXPECT_EQ(list_channels(numbers), text);
}

} // namespace
} // namespace qav::test
