/*
 * Checks the table, then runs the dialog that reads it from the scanner or sends it there, all
 * within one change of the document.
 */
#include "app/wiring.h"

#include "link/ui/communication_dialog.h"
#include "tools/table_checks.h"

namespace qav {
namespace {

void communicate(Workspace& app, Direction direction)
{
    app.document.change([&](Programming& programming) {
        // The checks come before the dialog, so that a transfer works with a table that has been
        // through them.
        check_table_data(programming, app.settings);
        if (direction == Direction::send && app.settings.cfg_option3 == 1)
            check_bandplan_all(programming, app.settings);

        CommunicationDialog dialog(direction, app.platform, programming, app.settings, app.run_state,
                                   &app.window);
        dialog.link().set_cur_bank(app.window.cur_bank());
        // The document becomes untitled when the read starts, not when it ends, so a read that
        // breaks off half-way no longer bears the old file's name.
        dialog.link().on_read_started([&app] { app.document.replaced(Document::untitled, true); });
        app.run_editor(dialog);
    });
}

} // namespace

void wire_link(Workspace& app)
{
    app.on_port_command(Command::read_scanner, [&app] {
        // A read replaces the table, so unsaved data is offered for saving first; a false result
        // calls off the read.
        if (app.files.offer_to_save("Data is not saved. Save it now?", "Not Saved"))
            communicate(app, Direction::read);
    });
    app.on_port_command(Command::send_scanner, [&app] { communicate(app, Direction::send); });
}

} // namespace qav
