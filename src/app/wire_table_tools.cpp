/*
 * Connects the tools that work on the table as a whole: fill, find, replace, default data, active
 * banks and print, and the about box with them. Each opens a modal dialog for the length of one
 * command. Easy fill and replace run as undoable changes, while find and print are given the table
 * through read().
 */
#include "app/wiring.h"

#include "tools/print/ui/print_dialog.h"
#include "tools/ui/about_box.h"
#include "tools/ui/active_banks_dialog.h"
#include "tools/ui/default_data_dialog.h"
#include "tools/ui/easy_fill_dialog.h"
#include "tools/ui/find_dialog.h"
#include "tools/ui/replace_dialog.h"

#include <QPrinter>

namespace qav {

void wire_table_tools(Workspace& app)
{
    app.window.on(Command::easy_fill, [&app] {
        // The bank and the rows are taken before the dialog opens, so the range stays the same
        // while it runs.
        const int bank = app.window.cur_bank();
        const CellGrid& grid = app.window.sheet().grid();
        const FillRange range = selected_range(bank, grid.current().row, grid.corner().row);
        app.document.change_with_undo(
            [&](Programming& programming) { EasyFillDialog(programming, bank, range, &app.window).exec(); });
    });
    app.window.on(Command::find, [&app] {
        FindDialog(app.document.read(), app.window.cur_bank(), app.settings, &app.window).exec();
    });
    app.window.on(Command::replace, [&app] {
        app.document.change_with_undo([&app](Programming& programming) {
            ReplaceDialog(programming, app.window.cur_bank(), app.platform.messages, &app.window).exec();
        });
    });
    // This one edits the settings, not the table, so no document change is put around it.
    app.window.on(Command::default_data, [&app] { DefaultDataDialog(app.settings, &app.window).exec(); });
    // Uses change, so unlike easy fill and replace it asks for no undo step.
    app.window.on(Command::active_banks, [&app] {
        app.document.change(
            [&app](Programming& programming) { ActiveBanksDialog(programming, &app.window).exec(); });
    });
    app.window.on(Command::about,
                  [&app] { AboutBox(app.run_state.scanner_id, app.platform.clock, &app.window).exec(); });

    // One printer keeps its set-up for the whole run. It is made late: looking for printers can be slow.
    app.window.on(Command::print, [&app, printer = std::shared_ptr<QPrinter>()]() mutable {
        // Made at the first print and then kept by the handler. It is held by a shared pointer
        // because a QPrinter cannot be copied, while the handler that holds it still can be.
        if (!printer)
            printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        // The dialog works on the kept printer itself, not on a copy, so what is set there is
        // still set at the next print.
        PrintDialog({app.document.read(), app.document.file_name()}, app.window.cur_bank(), *printer,
                    app.platform.messages, &app.window)
            .exec();
    });
}

} // namespace qav
