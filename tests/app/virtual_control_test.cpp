/*
 * Checks how the virtual control panel shares the screen and the scanner's port with the editor
 * window. One fixture uses scripted messages; the other puts real message boxes and file dialogs
 * in their place, so that their window flags can be read. Settings are made before the application
 * starts, since some tests rely on the panel opening by itself at that point. Choosing its command
 * again while it runs closes it.
 */
#include "app/application.h"
#include "platform/ui/standard_dialogs.h"
#include "support/scanner/simulated_scanner.h"
#include "support/user.h"

#include <QAction>
#include <QTest>

namespace qav::test {

struct PanelCommands : SandboxTest {
    PanelCommands() { scanner.plug_into(*this); }

    void run(Command command) { app.window.bars().entry(command).trigger(); }

    SimulatedScanner scanner;
    Application application{platform, settings};
    Workspace& app = application.workspace();
};

TEST_F(PanelCommands, TheEditorMakesWayAndComesBackAsItWas)
{
    app.window.showMaximized();
    // Runs while the panel is open, the only time at which the editor has to be minimized.
    // Afterwards the window state must be exactly maximized, with no minimized flag left over.
    when_open("lcd8", [this](QWidget&) { EXPECT_TRUE(app.window.isMinimized()); });
    run(Command::virtual_control);
    EXPECT_EQ(app.window.windowState(), Qt::WindowMaximized);
}

TEST_F(PanelCommands, BesideTheEditorItKeepsThePortUntilItIsChosenAgain)
{
    app.settings.cfg_vcm = app.settings.cfg_vstart = 1;
    application.start();
    // The port is opened some time after the start, so the test lets events run until it is.
    ASSERT_TRUE(QTest::qWaitFor([this] { return scanner.port_open; }));

    for (const Command command : {Command::read_scanner, Command::send_scanner, Command::serial_setup,
                                  Command::scanner_options, Command::search_ranges})
        run(command);
    EXPECT_EQ(messages.texts(), QStringList(5, "Not possible while Virtual Control is running"));

    // The panel is running, so this closes it and frees the port for the commands that were
    // refused.
    run(Command::virtual_control);
    when_open("sevent", [](QWidget& dialog) {
        type_into(dialog, "start_box_0", "144");
        click(dialog, "ok_button");
    });
    run(Command::search_ranges);
    EXPECT_TRUE(app.document.data_changed());
    // Still the five refusals from above: the search ranges opened this time without a sixth
    // message.
    EXPECT_EQ(messages.shown.size(), 5u);
}

/// With the messages on the screen, as the user sees them.
struct PanelOnTop : SandboxTest {
    PanelOnTop() { scanner.plug_into(*this); }

    void run(Command command) { app.window.bars().entry(command).trigger(); }

    /// Whether the window that `command` opens stays on top too.
    bool opens_on_top(Command command, const QString& window_name)
    {
        bool on_top = false;
        when_open(window_name,
                  [&](QWidget& window) { on_top = window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); });
        run(command);
        return on_top;
    }

    MessageBoxes boxes;
    SystemFileDialogs file_choosers;
    // Takes over the fixture's folder, ports, clock and secrets and changes only how messages and
    // file dialogs appear. The two members above are used here and so must be declared first.
    Platform on_screen{platform.folder, boxes, file_choosers, ports, clock, secrets};
    SimulatedScanner scanner;
    Application application{on_screen, settings};
    Workspace& app = application.workspace();
};

TEST_F(PanelOnTop, WhatOpensWhileItStaysOnTopStaysOnTopAsWell)
{
    app.settings.cfg_vcm = app.settings.cfg_vstart = 1;
    application.start();
    // The pointer is empty until the panel runs, so it is tested before the panel is asked whether
    // it is visible.
    ASSERT_TRUE(QTest::qWaitFor([this] { return app.vc_running && app.vc_running->isVisible(); }));
    EXPECT_TRUE(opens_on_top(Command::read_scanner, "")); // a message box has no name
    EXPECT_TRUE(opens_on_top(Command::priority_channels, "prio"));
    EXPECT_TRUE(opens_on_top(Command::open, "QFileDialog"));

    // Closes the panel; the same window as before must now open without the flag.
    run(Command::virtual_control);
    EXPECT_FALSE(opens_on_top(Command::priority_channels, "prio"));
}

TEST_F(PanelCommands, ItIsClosedAtExit)
{
    app.settings.cfg_vcm = app.settings.cfg_option4 = 1;
    application.start();
    run(Command::virtual_control);
    EXPECT_TRUE(app.window.close());
    // The entry in this file is the trace by which the test sees that the panel was closed along
    // with the program.
    EXPECT_THAT(contents("vfo898.ini"), HasText("left="));
}

} // namespace qav::test
