/*
 * Drives the front panel against a simulated scanner, first as bare logic and then through its
 * window. The bare panel moves only when a test ticks it, and the sandbox's clock is advanced
 * between ticks. The window polls by itself in the event loop, so its test waits for a condition
 * instead.
 */
#include "panel/ui/virtual_control.h"
#include "support/scanner/simulated_scanner.h"
#include "support/user.h"

#include <QLabel>
#include <QTest>

namespace qav {

using namespace test;

struct Panel : SandboxTest {
    Panel()
    {
        scanner.memory = sample_memory();
        scanner.selected_channel = 2;
        scanner.plug_into(*this);
    }

    PanelDisplay after(FrontPanel& panel, Milliseconds time)
    {
        // Ticks first and pauses after, so a time that is no multiple of the interval is rounded
        // up to a whole tick.
        for (; time > 0ms; time -= FrontPanel::tick_interval) {
            panel.tick();
            clock.pause(FrontPanel::tick_interval);
        }
        return panel.display();
    }

    QStringList keys() const { return scanner.commands().filter("KEY"); }

    SimulatedScanner scanner;
};

TEST_F(Panel, PollsInTurnAndSlipsKeysInBetween)
{
    FrontPanel panel(platform, settings, run_state);
    after(panel, 300ms);
    panel.press("KEY24");
    after(panel, 300ms);
    // The key goes out between SG and SQ with its own \r\n ending, and the round then goes on with
    // SQ instead of starting again at LCD.
    EXPECT_EQ(scanner.received, "LCD\rMD\rSG\rKEY24\r\nSQ\rLCD\r");
}

TEST_F(Panel, ShowsWhatTheScannerReportsEvenWhenRepliesAreLateOrSplit)
{
    scanner.squelch_open = true;
    scanner.voice_frequency = "08562125";
    scanner.latency = 195ms;
    scanner.fail("", Fault::split);
    FrontPanel panel(platform, settings, run_state);
    EXPECT_EQ(after(panel, 1s),
              PanelDisplay({"", "146.9400", "2", "100.0", "A", "4", "MANUAL", "856.2125", "open"}));
}

TEST_F(Panel, NeverShowsAStaleFrequencyAndRecoversByItself)
{
    FrontPanel panel(platform, settings, run_state);
    const std::tuple<QString, Fault, QString> cases[] = {
        {"LCD", Fault::refusal, ""}, {"", Fault::silence, "No answer"}, {"", Fault::vanish, "/dev/test1"}};
    for (const auto& [command, fault, trouble] : cases) {
        // One panel lives through all three faults, so from the second round on this also proves
        // recovery from the fault before.
        EXPECT_EQ(after(panel, 3s).frequency, "146.9400");
        scanner.fail(command, fault);
        const PanelDisplay display = after(panel, 3s);
        EXPECT_EQ(display.frequency, "");
        EXPECT_THAT(display.trouble, HasText(trouble));
        scanner.recover();
        scanner.plug_into(*this);
    }
    EXPECT_EQ(after(panel, 3s).frequency, "146.9400");
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(Panel, WindowSendsItsKeysAndFollowsTheScanner)
{
    VirtualControl window(platform, settings, run_state);
    show(window);
    click(window, "5_key");
    QTest::keyClick(&window, Qt::Key_2);
    click(window, "manual_key");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return control<QLabel>(window, "frequency_label").text() == "122.8000"; }));

    click(window, "bank_j_key");
    QTest::mousePress(&control(window, "l/o_key"), Qt::LeftButton);
    // The button has to stay down until KEY06H has gone out; the release afterwards adds no key of
    // its own to the list below.
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys().contains("KEY06H"); }));
    QTest::mouseRelease(&control(window, "l/o_key"), Qt::LeftButton);
    click(window, "e_key");
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys().contains("KEY04"); }));
    EXPECT_EQ(keys(), QStringList({"KEY02 5", "KEY02 2", "KEY00", "KEY23 J", "KEY06H", "KEY04"}));

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(scanner.port_open);
}

TEST_F(Panel, WindowComesBackToItsPlaceIfAskedTo)
{
    const QPoint place(37, 41);
    // The order matters: the first round does not open at the place but leaves it behind on
    // closing, even with cfg_vpos at 0, and the second round finds it there.
    for (const int remember : {0, 1}) {
        settings.cfg_vpos = remember;
        VirtualControl window(platform, settings, run_state);
        show(window);
        EXPECT_EQ(window.pos() == place, remember == 1);
        window.move(place);
        window.close();
    }
}

} // namespace qav
