/*
 * Reads channels from the simulated scanner into the table and checks the commands with their
 * pauses, the cells, the trace and the messages. Most of it is about reads that go wrong: silence,
 * refusals, a pulled cable, replies in pieces and STOP. The table outlives a read, while read()
 * opens a new link each time and forgets the commands and messages before it. The last test calls
 * the parser of channel replies directly.
 */
#include "link_fixture.h"

#include "link/channel_replies.h"
#include "link/protocol.h"
#include "support/full_table.h"

namespace qav::test {
namespace {

struct ChannelRead : LinkTest {
    ChannelRead() { scanner.memory = sample_memory(); }

    QString& field(int number, Field field) { return programming.channel(number)[field]; }
};

TEST_F(ChannelRead, AsksFourThingsOfAChannelAndTwoOfAnEmptyOne)
{
    ASSERT_TRUE(read(channels(5, 6)));
    // Channel 6 answers with the frequency 00000000, so its mode and step are not asked for. The
    // PC commands follow once the channels are done.
    EXPECT_THAT(wire().toStdString(),
                testing::StartsWith("MA005|100|RM|100|ST|100|CS|MA006|100|CS|PC A|100|PC B|100|PC C|"));
    EXPECT_EQ(field(5, Field::tone), "051");
    EXPECT_EQ(programming.prio_channels[2], 101);
    EXPECT_EQ(contents("rxdat.txt"),
              "FD:1 0 5 C005 F04625625 TF DF LF AF RF NF\r\r\nchannelmarker found 5\r\n"
              "FD:2 0 5 RM NFM\r\r\nFD:3 0 5 ST 12.5K\r\r\nFD:4 0 5 CS051\r\r\n"
              "MA006 0\r\n"
              "FD:1 0 6 C006 F00000000 TF DF LF AF RF NF\r\r\nchannelmarker found 6\r\n"
              "FD:4 0 6 CS000\r\r\n");
}

TEST_F(ChannelRead, EmptiesWholeBanksFirstUnlessMerging)
{
    // A read brings no tags, so a tag shows whether its channel was emptied first. Slot 99 of bank
    // B is past the fifty of the scanner: it is emptied with its bank, but a merge or a range
    // leaves it alone.
    const struct {
        Selection selection;
        QStringList tags_left;
        bool one_bank_read;
    } cases[] = {
        {all_banks({.frequencies = true}), {" ", " ", " "}, false},
        {single_bank(1, {.frequencies = true}), {"old", " ", "old"}, true},
        {all_banks({.frequencies = true, .merge = true}), {"old", "old", "old"}, false},
        {channels(1, 60), {"old", "old", "old"}, false},
    };
    for (const auto& [selection, tags_left, one_bank_read] : cases) {
        QString& beyond_fifty = programming.channels[1][99][Field::tag];
        field(1, Field::tag) = field(51, Field::tag) = beyond_fifty = "old";
        ASSERT_TRUE(read(selection));
        EXPECT_EQ(QStringList({field(1, Field::tag), field(51, Field::tag), beyond_fifty}), tags_left);
        EXPECT_EQ(field(51, Field::frequency), "0121.5000");
        EXPECT_EQ(run_state.one_bank_read, one_bank_read);
        EXPECT_EQ(wire().startsWith("PC B|100|MA051"), one_bank_read);
    }
}

TEST_F(ChannelRead, AReadThatEndsEarlyChangesOnlyTheChannelsItRead)
{
    enum class End { silence, pulled_cable, stop };
    const struct {
        Selection selection;
        int first_not_read;
        int banks_read_whole;
        QString not_read;
    } cases[] = {
        {single_bank(0, {.frequencies = true}), 5, 0, "A 5-50"},
        {all_banks({.frequencies = true}), 75, 1, "B 25-50, C-J"},
        {channels(40, 120), 60, 0, "B 10-50, C 1-20"},
    };
    const Programming typed = full_table();
    const auto reconnect = [&] {
        programming = typed;
        scanner.plug_into(*this);
        scanner.recover();
        // A STOP still hooked to MA005 from one case would also end the complete read that the
        // next case starts with.
        scanner.on_command = nullptr;
    };
    for (const auto& [selection, first_not_read, banks_read_whole, not_read] : cases) {
        reconnect();
        ASSERT_TRUE(read(selection));
        // What a broken read must leave: the typed table, with the channels before the break taken
        // from a complete read. A break at 75 means bank A and B 1-24. A bank read whole is copied
        // with its slots past fifty, while one broken off keeps those as typed.
        Programming expected = typed;
        for (int number = selection.channels().first; number < first_not_read; ++number)
            expected.channel(number) = programming.channel(number);
        std::copy_n(programming.channels.begin(), banks_read_whole, expected.channels.begin());

        const QString command = select_channel(first_not_read);
        for (const End end : {End::silence, End::pulled_cable, End::stop}) {
            reconnect();
            if (end == End::silence)
                scanner.fail_from(command, Fault::silence);
            else if (end == End::pulled_cable)
                scanner.fail(command, Fault::vanish);
            else
                stop_after(command);
            EXPECT_FALSE(read(selection));

            const QString kept = "Channels not read, kept as they were: " + not_read;
            EXPECT_TRUE(programming.channels == expected.channels) << command << " end " << int(end);
            EXPECT_EQ(display.statuses.last(), kept);
            EXPECT_EQ(messages.texts(),
                      end == End::stop ? QStringList() : QStringList({timeout_message, kept}));
        }
    }
}

TEST_F(ChannelRead, NamesWhatItCouldNotReadAndStoresNothingOfAnotherChannel)
{
    scanner.fail("MA003", Fault::refusal);
    scanner.fail("MA004", Fault::refusal);
    // Limited to one time, this refusal hits the RM of channel 1 and no later one. Refusals do not
    // end the read, so channel 5 still gets its own values.
    scanner.fail("RM", Fault::refusal, 1);
    ASSERT_TRUE(read(channels(1, 5)));
    EXPECT_EQ(programming.channel(3), Channel());
    EXPECT_EQ(field(5, Field::frequency), "0462.5625");
    EXPECT_THAT(display.states, testing::Contains("???"));
    EXPECT_EQ(messages.texts(), QStringList("These channels could not be read: 3-4\n"
                                            "The mode, step or tone of these channels could not be read: 1"));
}

TEST_F(ChannelRead, ComesOutRightOverABadLine)
{
    ASSERT_TRUE(read(channels(1, 5)));
    const Programming expected = std::exchange(programming, {});

    scanner.latency = 15ms;
    // Nine silences stay one below the ten that end a read.
    scanner.fail("ST", Fault::silence, 9);
    scanner.fail("MA002", Fault::silence, 9);
    scanner.fail("MA", Fault::split);
    scanner.fail("RM", Fault::stray_bytes);
    ASSERT_TRUE(read(channels(1, 5)));
    EXPECT_TRUE(programming == expected);
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(ChannelRead, TakesNoPriorityChannelFromHalfAReply)
{
    // A whole reply would give 101 here. Half of it could pass for a smaller number, such as 10,
    // so the old 7 must stay, and the read still counts as done.
    programming.prio_channels[2] = 7;
    scanner.latency = 95ms;
    scanner.fail("PC C", Fault::split);
    ASSERT_TRUE(read(channels(1, 1)));
    EXPECT_EQ(programming.prio_channels[1], 51);
    EXPECT_EQ(programming.prio_channels[2], 7);
}

TEST_F(ChannelRead, GivesUpAfterTenSilentTriesAndCanStartAgain)
{
    scanner.fail("MA002", Fault::silence, 10);
    EXPECT_FALSE(read(channels(1, 3)));
    // After each silent second come two bare line ends 200 ms apart and then the command again.
    // MA002 goes out ten times in all, as repeated(9) covers just the bracketed part.
    EXPECT_EQ(wire(), "MA001|100|RM|100|ST|100|CS|MA002" + QString("|1000||200||200|MA002").repeated(9));
    EXPECT_EQ(display.statuses.filter("retrycount").first(), "Error: retrycount:  3");
    EXPECT_EQ(messages.texts(),
              QStringList({timeout_message, "Channels not read, kept as they were: A 2-3"}));
    EXPECT_EQ(field(1, Field::frequency), "0146.5200");

    EXPECT_TRUE(link->read(channels(1, 3)));
}

TEST_F(ChannelRead, ABrokenLineNeverPassesForSuccess)
{
    const QString kept = "Channels not read, kept as they were: A ";
    // The PC commands come after the channels, so a break at PC D leaves no channel to name. A
    // missing CR at the first ST names channel 1 too, although its MA001 was answered: a channel
    // counts once its replies are complete.
    const std::tuple<QString, Fault, QStringList> cases[] = {
        {"MA002", Fault::vanish, {timeout_message, kept + "2-3"}},
        {"PC D", Fault::vanish, {timeout_message}},
        {"ST", Fault::no_cr, {"CRLF timeout _ check baudrate / comport settings.", kept + "1-3"}},
    };
    for (const auto& [command, fault, texts] : cases) {
        scanner.plug_into(*this);
        scanner.fail(command, fault, 1);
        EXPECT_FALSE(read(channels(1, 3))) << command;
        EXPECT_EQ(messages.texts(), texts);
    }
}

TEST(ChannelReplies, TheLastFlagDecidesTrunkingAndAShortFrequencyIsNone)
{
    Channel channel;
    // TF is followed by NN, and the last of the two sets the trunk field. The reply for channel 8
    // and the one with four digits are turned down without changing what this one stored.
    EXPECT_TRUE(parse_channel("C007 F01544300 TF NN\r", 7, channel));
    EXPECT_EQ(channel[Field::trunk], "1");
    EXPECT_EQ(channel[Field::delay], "");
    EXPECT_FALSE(parse_channel("C008 F01465200\r", 7, channel));
    EXPECT_FALSE(parse_channel("C007 F0146 TF\r", 7, channel));
    EXPECT_EQ(channel[Field::frequency], "0154.4300");
}

} // namespace
} // namespace qav::test
