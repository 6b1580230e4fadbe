/*
 * Sends commands through a simulated port and checks the answers, the bytes that arrive and the
 * simulated time that a wait takes. ask() gives a reply up to its CR, or the reason for having
 * none: silence, unfinished, stopped or unsendable. A stop lasts, so a later ask() sends nothing.
 */
#include "link/conversation.h"

#include "support/scanner/simulated_scanner.h"

namespace qav::test {
namespace {

struct ConversationTest : SandboxTest {
    ConversationTest()
    {
        scanner.plug_into(*this);
        conversation.emplace(platform, settings, run_state);
        EXPECT_TRUE(conversation->open());
    }

    SimulatedScanner scanner;
    // Built after the scanner is plugged in, so that open() finds its port, and destroyed before
    // the scanner.
    std::optional<Conversation> conversation;
};

TEST_F(ConversationTest, EndsCommandsWithTheLineEndOfTheMoment)
{
    conversation->send("SI");
    run_state.line_end = "\r";
    conversation->send("VR");
    EXPECT_EQ(scanner.received, "SI\r\nVR\r");
}

TEST_F(ConversationTest, LetsNothingButPrintableAsciiOntoTheLine)
{
    // One command made into two; letters that the scanner does not know; terminal escapes of 7 and 8 bits.
    const QString cases[] = {"TA B A x\rAC",     "TA B A Café",    "TA B A €",   "TA B A \u203a[2J",
                             "TA B A \u009b[2J", "TA B A \x1b[2J", "TA B A \x7f"};
    // One bad character refuses the whole command; no cleaned form of it goes out.
    for (const QString& command : cases)
        EXPECT_FALSE(conversation->send(command)) << command;
    EXPECT_EQ(scanner.received, "");
    // Space and ~ are the first and the last of the printable ASCII characters.
    EXPECT_TRUE(conversation->send("TA B A ~ !"));
}

TEST_F(ConversationTest, DoesNotWaitForTheReplyToACommandThatCannotBeSent)
{
    EXPECT_EQ(conversation
                  ->ask(QString::fromLatin1("PM001 \xff"
                                            "0146520"))
                  .error(),
              NoReply::unsendable);
    EXPECT_EQ(clock.now(), 0s);
    EXPECT_EQ(scanner.received, "");
    EXPECT_EQ(*conversation->ask("SI"), "SI BC898T\r");
}

TEST_F(ConversationTest, JoinsAReplyThatComesInPieces)
{
    scanner.fail("SI", Fault::split);
    EXPECT_EQ(*conversation->ask("SI"), "SI BC898T\r");
}

TEST_F(ConversationTest, GivesUpOnSilenceAndOnAMissingCr)
{
    scanner.fail("SI", Fault::silence);
    EXPECT_EQ(conversation->ask("SI").error(), NoReply::silence);
    EXPECT_EQ(clock.now(), 1s);

    scanner.fail("VR", Fault::no_cr);
    EXPECT_EQ(conversation->ask("VR").error(), NoReply::unfinished);
    // One second went to the silence before, and two more to a reply that began but did not end.
    EXPECT_EQ(clock.now(), 3s);
}

TEST_F(ConversationTest, StopEndsTheWaitAndAllThatFollows)
{
    clock.after(30ms, [&] { conversation->stop(); });
    EXPECT_FALSE(conversation->pause(5s));
    EXPECT_EQ(conversation->ask("SI").error(), NoReply::stopped);
    EXPECT_EQ(clock.now(), 30ms);
    EXPECT_EQ(scanner.received, "");
}

TEST_F(ConversationTest, StopsWhenTheProgramEndsInAPause)
{
    // As the system's clock does once no event loop can run.
    struct EndedClock final : Clock {
        // Time stands still here and a wait ends at once without its condition, so a pause that
        // looped until its time was up would not return.
        Milliseconds now() const override { return {}; }
        bool wait_until(const Condition&, Milliseconds) override { return false; }
    } ended;
    Platform world{platform.folder, messages, file_dialogs, ports, ended, secrets};
    Conversation last(world, settings, run_state);
    EXPECT_FALSE(last.pause(100ms));
    EXPECT_TRUE(last.stopped());
}

} // namespace
} // namespace qav::test
