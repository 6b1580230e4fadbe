/*
 * Opens the trunking editors and the managers that move channels and banks. Both editors can open
 * the bank manager over themselves through a function that bank_manager makes for them, and the
 * command for moving banks uses the same function directly. The managers run inside the sheet's
 * rearrange.
 */
#include "app/wiring.h"

#include "tools/ui/memory_manager_dialogs.h"
#include "trunk/ui/talkgroup_editor.h"
#include "trunk/ui/trunk_config_dialog.h"

namespace qav {
namespace {

// Makes a function that runs the bank manager over a given parent, with the given kinds of data
// ticked. It refers to the table without owning it, so it must not be kept beyond the change that
// supplied the table.
ManageBanks bank_manager(Workspace& app, Programming& programming, BankData ticked)
{
    return [&app, &programming, ticked](QWidget* parent) {
        app.window.sheet().rearrange(
            [&] { BankManagerDialog(programming, app.settings, ticked, parent).exec(); });
    };
}

} // namespace

void wire_trunk_editors(Workspace& app)
{
    app.window.on(Command::talkgroups, [&app] {
        app.document.change([&app](Programming& programming) {
            // The editor and its bank manager get the same table, so banks moved from within the
            // editor are moved in the data it is editing.
            TalkgroupEditor editor(programming, app.settings, app.platform.messages, app.window.cur_bank(),
                                   bank_manager(app, programming, {.trunk_ids = true}), &app.window);
            app.run_editor(editor);
        });
    });
    app.window.on(Command::trunk_settings, [&app] {
        app.document.change([&app](Programming& programming) {
            TrunkConfigDialog editor(programming, bank_manager(app, programming, {.trunk_settings = true}),
                                     &app.window);
            app.run_editor(editor);
        });
    });
}

void wire_memory_manager(Workspace& app)
{
    app.window.on(Command::move_channels, [&app] {
        app.document.change_with_undo([&app](Programming& programming) {
            ChannelManagerDialog manager(programming, app.platform.messages, app.window.cur_bank(),
                                         &app.window);
            // Only the run of the dialog is inside rearrange; the dialog itself is built before.
            app.window.sheet().rearrange([&] { manager.exec(); });
        });
    });
    app.window.on(Command::move_banks, [&app] {
        app.document.change_with_undo([&app](Programming& programming) {
            // The returned function is called at once here, with the main window as the parent
            // instead of an editor.
            bank_manager(app, programming, {.frequencies = true})(&app.window);
            app.window.set_tab_captions(MainWindow::TabCaptions::numbered_with_dummy);
        });
    });
}

} // namespace qav
