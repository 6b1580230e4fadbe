/*
 * Connects the commands that bring in data from other files and from text, and the CSV export. The
 * bank imports each run inside one undoable change, while the text import window is given the
 * document itself. The frequency catcher gets only a callback, which opens the import window or
 * brings it up and has it read the clipboard.
 */
#include "app/wiring.h"
#include "files/ui/bank_imports.h"
#include "files/ui/catcher_window.h"
#include "files/ui/csv_export_dialog.h"
#include "files/ui/text_import_window.h"

namespace qav {
namespace {

/// Brings the modeless window of this kind to the front, and makes it first if it is not open.
template <class Window>
Window& bring_up(Workspace& app, QPointer<Window>& window, auto&&... arguments)
{
    // The pointer becomes null when its window is deleted, so a window that is gone or closed is
    // replaced. One that is still open keeps what it was made with: the arguments of this call,
    // such as the current bank, are then ignored.
    if (!window || !window->isVisible()) {
        window = new Window(arguments..., &app.window);
        app.show_beside(window);
    }
    window->raise();
    window->activateWindow();
    return *window;
}

void wire_bank_imports(Workspace& app)
{
    // icf_src_bank starts at 0 and lives in the handler, so a value that one import leaves in it
    // is where the next one starts.
    app.window.on(Command::import_icf, [&app, icf_src_bank = 0]() mutable {
        app.document.change_with_undo([&](Programming& programming) {
            import_icf_file(programming, app.settings, icf_src_bank, app.platform, &app.window);
        });
    });
    // Both functions take the same arguments, so one loop serves both commands. The handler copies
    // the function pointer, because the pair it comes from is gone after the loop.
    for (const auto& [command, run] : {std::pair{Command::import_channels, &import_mem_channels},
                                       std::pair{Command::import_talkgroups, &import_mem_talkgroups}})
        app.window.on(command, [&app, run = run] {
            app.document.change_with_undo(
                [&](Programming& programming) { run(programming, app.platform, &app.window); });
        });
}

void wire_text_imports(Workspace& app)
{
    app.window.on(Command::import_text, [&app] {
        TextImportWindow(app.document, app.window.cur_bank(), app.platform, &app.window).exec();
    });

    // Shared, because the import window may outlive the catcher that opened it.
    const auto import_page = [&app, window = std::make_shared<QPointer<TextImportWindow>>()] {
        // While the import window stays open, further pages go to that same window.
        bring_up(app, *window, app.document, app.window.cur_bank(), app.platform).import_from_clipboard();
    };
    // Copies of import_page share one window pointer, so a new catcher still finds the import
    // window that an earlier one opened.
    app.window.on(Command::frequency_catcher,
                  [&app, import_page, catcher = QPointer<CatcherWindow>()]() mutable {
                      bring_up(app, catcher, import_page);
                  });
}

} // namespace

void wire_imports(Workspace& app)
{
    wire_bank_imports(app);
    wire_text_imports(app);
    app.window.on(Command::open_780, [&app] {
        if (app.files.open_780file())
            app.window.set_tab_captions(MainWindow::TabCaptions::lettered);
    });
    app.window.on(Command::export_csv, [&app] {
        CsvExportDialog(app.document.read(), app.window.cur_bank(), app.platform, &app.window).exec();
    });
}

} // namespace qav
