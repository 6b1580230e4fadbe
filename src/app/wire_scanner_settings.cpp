/*
 * Opens the dialogs for the scanner's settings, and the Virtual Control either in place of the
 * main window or beside it. The dialogs run inside a change of the document; the Virtual Control
 * works without the table.
 */
#include "app/wiring.h"

#include "panel/ui/virtual_control.h"
#include "setdlg/ui/bank_dialogs.h"
#include "setdlg/ui/general_dialog.h"
#include "setdlg/ui/search_dialogs.h"

namespace qav {
namespace {

// Runs one modal dialog inside one change of the document. A dialog fits if it can be built from
// the table, the braced group of three and a parent.
template <class SettingDialog>
void open(Workspace& app)
{
    app.document.change([&app](Programming& programming) {
        SettingDialog(programming, {app.platform, app.settings, app.run_state}, &app.window).exec();
    });
}

// exec returns only once the panel is closed, so the state noted at the start, such as maximised,
// can be given back right after it.
void run_instead_of_editor(Workspace& app)
{
    const Qt::WindowStates vc_window_state = app.window.windowState();
    // No parent, or it would be minimised along with it.
    VirtualControl panel(app.platform, app.settings, app.run_state);
    app.window.showMinimized();
    panel.exec();
    app.window.setWindowState(vc_window_state);
    app.window.activateWindow();
}

// Returns while the panel is still open. Until the panel finishes, vc_running points to it, which
// holds back the backups and lets the command close it.
void run_beside_editor(Workspace& app)
{
    auto* panel = new VirtualControl(app.platform, app.settings, app.run_state, &app.window);
    app.vc_running = panel;
    QObject::connect(panel, &QDialog::finished, panel, [&app] { app.vc_running = nullptr; });
    app.show_beside(panel);
}

} // namespace

void wire_scanner_settings(Workspace& app)
{
    app.window.on(Command::bank_tags, [&app] {
        open<BankTagsDialog>(app);
        // The dialog is closed by now, and the captions are set however it ended.
        app.window.set_tab_captions(MainWindow::TabCaptions::lettered_with_dummy);
    });
    app.window.on(Command::priority_channels, [&app] { open<PriorityDialog>(app); });
    app.on_port_command(Command::scanner_options, [&app] { open<GeneralDialog>(app); });
    app.on_port_command(Command::search_ranges, [&app] { open<SearchRangesDialog>(app); });
}

void wire_virtual_control(Workspace& app)
{
    app.window.on(Command::virtual_control, [&app] {
        // A second use of the command closes the panel. That concerns only the one beside the
        // editor, as the other kind does not set vc_running.
        if (app.vc_running) {
            app.vc_running->close();
            return;
        }
        app.document.change_with_undo([](Programming&) {});
        if (app.settings.cfg_vcm == 0)
            run_instead_of_editor(app);
        else if (app.settings.cfg_vcm == 1)
            run_beside_editor(app);
    });
}

} // namespace qav
