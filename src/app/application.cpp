/*
 * Runs the program around the workspace: it connects the commands, opens the main window, passes
 * the minutes on to the backups and handles the exit. The exit goes through shut_down, which the
 * window holds as may_close; it asks, saves and writes the settings, and returns false if the user
 * wants to stay. A logout from the desktop closes the window in the same way.
 */
#include "app/application.h"

#include "app/wiring.h"
#include "platform/ui/controls.h"
#include "startup/data_files.h"
#include "startup/settings_files.h"
#include "tablewin/ui/window_place.h"

#include <QApplication>
#include <QSessionManager>

namespace qav {

// The backups are built from the document and settings inside app_, which works because the class
// declares app_ first.
Application::Application(Platform& platform, const Settings& settings)
    : app_(platform, settings), backups_(app_.document, app_.settings, platform.messages)
{
    wire_manual(app_);
    wire_files(app_);
    wire_imports(app_);
    wire_directory_import(app_);
    wire_link(app_);
    wire_setup(app_);
    wire_scanner_settings(app_);
    wire_virtual_control(app_);
    wire_trunk_editors(app_);
    wire_memory_manager(app_);
    wire_table_tools(app_);

    app_.window.may_close = [this] { return shut_down(); };
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &app_.window,
                     [this](QSessionManager& desktop) { log_out(desktop); });
    minute_timer_.callOnTimeout([this] { minute_passed(); });
}

void Application::start()
{
    // The stored place is applied before the window is shown, so that it does not jump after it
    // appears.
    if (app_.settings.cfg_window == 1)
        read_window_dat(app_.platform.folder, app_.window);
    app_.window.show();
    minute_timer_.start(1min);

    // Before the first key can arrive, or the file would replace what that key has typed.
    if (app_.settings.cfg_loadlast == 1)
        app_.files.reopen_last_file();
    if (app_.settings.cfg_vstart == 1)
        QTimer::singleShot(750ms, &app_.window, [this] {
            // Tested when the timer fires, not when it is set, because a dialog may have opened in
            // those 750 ms and the panel must not start on top of it.
            if (!QApplication::activeModalWidget())
                app_.window.bars().entry(Command::virtual_control).trigger();
        });
}

void Application::minute_passed()
{
    if (!app_.editor_open && !app_.vc_running)
        backups_.minute_passed(QDateTime::currentDateTime());
}

// Where the desktop allows no interaction, nothing is asked and nothing cancelled. Otherwise an
// open modal dialog cancels the logout at once, and without one the window's close decides.
void Application::log_out(QSessionManager& desktop)
{
    // An open dialog may be half-way through a change or a transfer.
    if (desktop.allowsInteraction() && (QApplication::activeModalWidget() || !app_.window.close()))
        desktop.cancel();
}

bool Application::shut_down()
{
    // Only a cfg_option4 of 0 brings up the question; with another value the exit goes straight
    // on.
    if (app_.settings.cfg_option4 == 0 &&
        app_.platform.messages.ask("Exit QAV898T ?", Buttons::ok_cancel, "Exit") != Answer::ok)
        return false;
    // Side windows can work on the document, so they are closed before the offer to save it. If
    // the user then cancels, the program stays open without them.
    app_.close_side_windows();
    if (!app_.files.offer_to_save("Save data?", "Warning"))
        return false;

    const CursorOverride hourglass;
    // From here on the exit is no longer refused. Stopped any earlier, the timer would stay off
    // after a cancelled exit, and the backups with it.
    minute_timer_.stop();
    app_.files.save_for_next_run();
    write_settings();
    return true;
}

// A failed write is reported and the next one still runs, so one file that cannot be written does
// not cost the others.
void Application::write_settings()
{
    const ProgramFolder& folder = app_.platform.folder;
    Messages& messages = app_.platform.messages;
    write_folders(app_.settings);
    messages.check_written(write_names_dat(folder, app_.document.read()));
    messages.check_written(write_ttype_dat(folder, app_.document.read()));
    messages.check_written(write_setup_ini(folder, app_.settings));
    messages.check_written(write_defdata(folder, app_.settings));
    // The same setting decides in start() whether the file is read.
    if (app_.settings.cfg_window == 1)
        messages.check_written(write_window_dat(folder, app_.window));
    messages.check_written(app_.window.write_tab_widths());
}

} // namespace qav
