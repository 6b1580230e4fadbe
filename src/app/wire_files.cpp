/*
 * Passes the file commands on to app.files, and resets the selection and the tab captions where
 * new contents call for it.
 */
#include "app/wiring.h"

namespace qav {

void wire_files(Workspace& app)
{
    app.window.on(Command::new_file, [&app] {
        // A false result ends the command here, so the selection and the captions stay as they
        // were.
        if (!app.files.new_file())
            return;
        app.window.sheet().grid().select({1, 1});
        if (app.settings.cfg_cleartag == 1)
            app.window.set_tab_captions(MainWindow::TabCaptions::lettered);
    });
    app.window.on(Command::open, [&app] {
        if (app.files.open())
            app.window.set_tab_captions(MainWindow::TabCaptions::lettered);
    });
    app.window.on(Command::save, [&app] { app.files.save(); });
    app.window.on(Command::save_as, [&app] { app.files.save_as(); });
}

} // namespace qav
