/*
 * Ties one run together: loads the data files, guards the commands that need the port, and keeps
 * track of the modeless windows so that they can be closed together.
 */
#include "app/workspace.h"

#include "startup/data_files.h"

#include <QDialog>
#include <QScopedValueRollback>

namespace qav {
namespace {

Programming read_data_files(Platform& platform, Settings& settings)
{
    Programming programming;
    read_defdata(platform.folder, settings);
    if (settings.cfg_remtags == 1)
        read_names_dat(platform.folder, programming);
    if (settings.cfg_remtrunk == 1)
        read_ttype_dat(platform.folder, programming);
    read_bandplan_dat(platform.folder, programming, settings, platform.messages);
    return programming;
}

} // namespace

// programming_ is filled from the member `settings`, not from `loaded`; this works because the
// class declares `settings` earlier and so initialises it first.
Workspace::Workspace(Platform& world, const Settings& loaded)
    : platform(world), settings(loaded), programming_(read_data_files(platform, settings))
{
}

void Workspace::on_port_command(Command command, std::function<void()> handler)
{
    window.on(command, [this, handler = std::move(handler)] {
        // Tested when the command fires, not when it is wired.
        if (vc_running)
            platform.messages.tell("Not possible while Virtual Control is running");
        else
            handler();
    });
}

void Workspace::run_editor(QDialog& dialog)
{
    // Puts the earlier value back on every way out of the dialog.
    const QScopedValueRollback open(editor_open, true);
    dialog.exec();
}

void Workspace::show_beside(QWidget* side_window)
{
    side_window->setAttribute(Qt::WA_DeleteOnClose);
    show_beside(*side_window);
}

void Workspace::show_beside(QWidget& side_window)
{
    side_windows_.removeAll(nullptr);
    side_windows_ << &side_window;
    side_window.show();
}

void Workspace::close_side_windows()
{
    // The list is emptied before anything closes, so a close that shows another window cannot
    // disturb the loop.
    for (const QPointer<QWidget>& side_window : std::exchange(side_windows_, {}))
        if (side_window)
            side_window->close();
}

} // namespace qav
