/*
 * Opens the dialogs for the serial port and for the software's own settings.
 */
#include "app/wiring.h"

#include "startup/ui/serial_setup_dialog.h"
#include "startup/ui/software_setup_dialog.h"

namespace qav {

void wire_setup(Workspace& app)
{
    app.on_port_command(Command::serial_setup, [&app] {
        SerialSetupDialog(app.settings, app.run_state, app.platform, &app.window).exec();
    });
    app.window.on(Command::software_setup, [&app] {
        // The software setup is given the table as well as the settings, so it runs as an undoable
        // change. The window takes over the settings however the dialog ended.
        app.document.change_with_undo([&app](Programming& programming) {
            SoftwareSetupDialog(app.settings, programming, app.platform.file_dialogs, &app.window).exec();
            app.window.apply_settings();
        });
    });
}

} // namespace qav
