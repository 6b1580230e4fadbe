/*
 * Drives the communication dialog as a user would, by clicks and keys, against a simulated
 * scanner. Most tests run on the fixture's clock, where pressing a read or send button returns
 * once the transfer has ended, so a stop or a close has to be scheduled beforehand or from the
 * scanner's command handler. The checks then look at the controls, the tables, the scanner's
 * memory and whether the port was released. Two tests use a pseudo-terminal and real time instead,
 * to take in the serial port code as well.
 */
#include "link/ui/communication_dialog.h"

#include "platform/serial_ports.h"
#include "support/scanner/simulated_scanner.h"
#include "support/user.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace qav::test {
namespace {

struct CommunicationWindow : SandboxTest {
    CommunicationWindow()
    {
        scanner.memory = sample_memory();
        scanner.plug_into(*this);
        settings.cfg_expert = 1;
    }

    void open(Direction direction, Platform& world)
    {
        // emplace() destroys a dialog from an earlier call before it builds the new one, so a test
        // can open several in turn.
        dialog.emplace(direction, world, programming, settings, run_state);
        dialog->show();
        // The link opens while events are processed. A button becoming enabled is the sign that
        // this is over and the controls can be used.
        ASSERT_TRUE(QTest::qWaitFor([&] { return enabled("read_button") || enabled("send_button"); }));
    }

    void open(Direction direction) { open(direction, platform); }

    void choose_channels(const QString& first, const QString& last)
    {
        click(*dialog, "frequencies_box");
        click(*dialog, "channel_range_option");
        type_into(*dialog, "start_box", first);
        type_into(*dialog, "end_box", last);
    }

    bool enabled(const QString& name) const { return control(*dialog, name).isEnabled(); }
    QString text(const QString& name) const { return control<QLineEdit>(*dialog, name).text(); }

    SimulatedScanner scanner;
    std::optional<CommunicationDialog> dialog;
};

/// Real time, Qt's serial port and a pseudo-terminal.
struct CommunicationOverATerminal : CommunicationWindow {
    CommunicationOverATerminal()
    {
        // Real time passes here, so the pauses are set to 25 ms, the lowest the slider gives.
        settings.cfg_delay1 = 25;
        terminal.link_as(directory.path(), 1);
        scanner.serve_on(terminal);
    }
    // The dialog is a member of the base class and would outlive the members below, which are
    // destroyed first. It uses them through world, so it has to go before they do.
    ~CommunicationOverATerminal() override { dialog.reset(); }

    PseudoTerminal terminal;
    SerialPorts serial_ports{platform.folder};
    SystemClock system_clock;
    // Must stay below serial_ports and system_clock, since members are initialised in the order of
    // their declaration.
    Platform world{platform.folder, messages, file_dialogs, serial_ports, system_clock, secrets};
};

TEST_F(CommunicationWindow, ReadsTheChosenBankAndCloses)
{
    open(Direction::read);
    EXPECT_EQ(dialog->windowTitle(), "Read Data");
    EXPECT_FALSE(enabled("send_button"));
    click(*dialog, "all_button");
    click(*dialog, "single_bank_option");
    choose(*dialog, "bank_list", "C / 101 - 150");
    click(*dialog, "read_button");

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(scanner.port_open);
    EXPECT_EQ(programming.channel(101)[Field::frequency], "0856.2125");
    // Channel 1 belongs to bank A, so it shows that the other banks were left alone.
    EXPECT_FALSE(programming.channel(1).in_use());
    EXPECT_EQ(programming.tg_table[2][1].id, "1616");
    EXPECT_EQ(programming.trunk_settings[2][TrunkSetting::control_channel], "1");
}

TEST_F(CommunicationWindow, OffersOnlyWhatSuitsTheScope)
{
    // Channel 51 is the first of bank 2. With it in use the list shows that bank without the EMPTY
    // that bank 3 has.
    programming.channel(51)[Field::frequency] = "0146.5200";
    open(Direction::send);
    EXPECT_FALSE(control(*dialog, "merge_box").isVisible());
    EXPECT_FALSE(enabled("delete_button"));

    click(*dialog, "single_bank_option");
    choose(*dialog, "bank_list", "2  / 51 - 100 / Bank: 2");
    choose(*dialog, "bank_list", "3  -  EMPTY / 101 - 150 / Bank: 3");
    click(*dialog, "delete_button");
    EXPECT_EQ(scanner.memory.channel(101), ScannerChannel());
    EXPECT_TRUE(dialog->isVisible());

    click(*dialog, "all_button");
    click(*dialog, "channel_range_option");
    // For a channel range the same button must leave the trunk ids out, as they belong to whole
    // banks.
    click(*dialog, "all_button");
    EXPECT_FALSE(control<QCheckBox>(*dialog, "trunk_ids_box").isChecked());
    EXPECT_FALSE(enabled("delete_button"));

    click(*dialog, "all_banks_option");
    EXPECT_EQ(control<QComboBox>(*dialog, "bank_list").currentIndex(), -1);
    EXPECT_TRUE(enabled("trunk_ids_box"));
}

TEST_F(CommunicationWindow, OnlyStopCanBePressedWhileItTalks)
{
    int commands_checked = 0;
    scanner.on_command = [&](const QString& command) {
        for (const char* name : {"read_button", "send_button", "delete_button", "options_frame"})
            EXPECT_FALSE(enabled(name)) << name << " at " << command;
        ++commands_checked;
        // The click is scheduled 1 ms later, so it arrives from the event loop and not from inside
        // the handler.
        if (command == "PM003 00000000")
            clock.after(1ms, [&] { click(*dialog, "stop_button"); });
    };
    open(Direction::send);
    choose_channels("0", "2x000");
    click(*dialog, "send_button");

    // Guards the checks in the handler, which would prove nothing if it were hardly called.
    EXPECT_GT(commands_checked, 20);
    // The typed range is corrected to what exists: 0 becomes 1 and 2x000 becomes 500.
    EXPECT_EQ(text("start_box") + ".." + text("end_box"), "1..500");
    EXPECT_EQ(text("channel_box"), "3");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(enabled("send_button") && enabled("options_frame"));
}

TEST_F(CommunicationWindow, AfterStopItShowsWhichChannelsKeptWhatTheyHeld)
{
    programming.channel(9) = Channel::blank("0155.0000", "1");
    scanner.on_command = [&](const QString& command) {
        if (command == "MA005")
            clock.after(1ms, [&] { click(*dialog, "stop_button"); });
    };
    open(Direction::read);
    click(*dialog, "frequencies_box");
    click(*dialog, "single_bank_option");
    choose(*dialog, "bank_list", "A / 1 - 50");
    click(*dialog, "read_button");

    EXPECT_TRUE(dialog->isVisible());
    // The stop comes at MA005, so channel 5 counts as not read. Channels 1 to 4 are taken over,
    // unlike talkgroups, which a stop drops altogether.
    EXPECT_EQ(text("status_box"), "Channels not read, kept as they were: A 5-50");
    EXPECT_EQ(programming.channel(4)[Field::frequency], "0162.5500");
    EXPECT_EQ(programming.channel(9), Channel::blank("0155.0000", "1"));
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(CommunicationWindow, ClosingInAnyPauseEndsItThere)
{
    // Tries 13 moments, from 50 ms to 4850 ms, so that some fall into the opening of the link and
    // others into the read.
    for (auto moment = 50ms; moment < 5s; moment += 400ms) {
        bool closed = false;
        clock.after(moment, [&] {
            QTest::keyClick(&*dialog, Qt::Key_Escape);
            // Forgets what was sent up to the close, so the empty list expected below means that
            // no command followed it.
            scanner.heard.clear();
            closed = true;
        });
        open(Direction::read);
        if (!closed) {
            choose_channels("1", "9");
            click(*dialog, "read_button");
        }
        // Fails if the work ended before the chosen moment, since the round would then have tested
        // nothing.
        ASSERT_TRUE(closed);
        EXPECT_EQ(scanner.commands(), QStringList());
        EXPECT_FALSE(scanner.port_open);
    }
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(CommunicationWindow, TheSliderSetsThePaceButLeavesALongerDelayAlone)
{
    // Showing the dialog must not write the slider's own position back into the settings. The
    // delay changes only when the slider is moved.
    settings.cfg_delay1 = 400;
    open(Direction::read);
    EXPECT_EQ(text("delay_box"), "400");
    EXPECT_EQ(settings.cfg_delay1, 400);
    QTest::keyClick(&control(*dialog, "delay_slider"), Qt::Key_Home);
    EXPECT_EQ(settings.cfg_delay1, 25);
    click(*dialog, "default_button");
    EXPECT_EQ(text("delay_box"), "100");

    settings.com_baud = 4800;
    open(Direction::read);
    EXPECT_FALSE(control(*dialog, "delay_slider").isVisible());
}

TEST_F(CommunicationOverATerminal, SendsAChannel)
{
    programming.channel(7) = Channel::blank("0154.4300", "1");
    open(Direction::send, world);
    EXPECT_EQ(terminal.baud(), 19200);
    choose_channels("7", "7");
    click(*dialog, "send_button");

    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_FALSE(dialog->isVisible());
    // The frequency is held in units of 100 Hz, so 154.43 MHz is 01544300.
    EXPECT_EQ(scanner.memory.channel(7),
              ScannerChannel({"01544300", "WFM", "7.5K", "001", true, true, true, true, true}));
}

TEST_F(CommunicationOverATerminal, NoticesAPulledCable)
{
    scanner.fail("PC A", Fault::vanish);
    open(Direction::read, world);
    choose_channels("1", "1");
    click(*dialog, "read_button");

    // The link is lost at PC A, after the frequency has arrived. What was read is kept, and the
    // dialog stays open.
    EXPECT_EQ(programming.channel(1)[Field::frequency], "0146.5200");
    EXPECT_THAT(messages.texts(), testing::ElementsAre(HasText("Communication Timeout")));
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
} // namespace qav::test
