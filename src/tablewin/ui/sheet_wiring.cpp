/*
 * Connects the menu commands to the sheet and builds the grid's popup menu. The handlers hold
 * references to the sheet, its commands and the platform, so these must still exist whenever a
 * command runs. Two of the sheet's signals switch entries on and off: undo_offered for undo, and
 * moved for fill_series. The popup menu has no handlers of its own but triggers the menu bar's
 * entries, so both ways run the same code.
 */
#include "tablewin/ui/sheet_wiring.h"

#include "platform/ui/controls.h"
#include "tablewin/bank_edits.h"
#include "tools/duplicates.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QMenu>

namespace qav {
namespace {

// An empty text leaves the clipboard as it was, so a cut or copy that yields nothing does not wipe
// what the user had there.
void to_clipboard(const QString& text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void wire_edit_menu(CommandBars& bars, Sheet& sheet, SheetCommands& commands)
{
    bars.on(Command::undo, [&] { sheet.undo(); });
    QAction& undo = bars.entry(Command::undo);
    QObject::connect(&sheet, &Sheet::undo_offered, &undo, &QAction::setEnabled);

    // Gives two commands the same action, the second after widening the selection to whole lines.
    // The inner handler copies action because the parameter refers to a temporary std::function
    // that is gone once this call returns; commands belongs to the caller and can be held by
    // reference.
    const auto for_cells_and_lines = [&](Command cells, Command lines, const std::function<void()>& action) {
        bars.on(cells, action);
        bars.on(lines, [&commands, action] {
            commands.select_whole_lines();
            action();
        });
    };
    for_cells_and_lines(Command::cut, Command::cut_lines, [&] { to_clipboard(commands.cut_selection()); });
    for_cells_and_lines(Command::copy, Command::copy_lines, [&] { to_clipboard(commands.copy_selection()); });
    for_cells_and_lines(Command::paste, Command::paste_lines,
                        [&] { commands.paste_lines(QGuiApplication::clipboard()->text()); });

    bars.on(Command::clear_cells, [&] { commands.delete_selection(); });
    bars.on(Command::shift_up, [&] { commands.shift_chan_up(); });
    bars.on(Command::shift_down, [&] { commands.shift_chan_down(); });
    bars.on(Command::select_all, [&] { sheet.grid().select_all(); });
    bars.on(Command::clear_bank, [&] { commands.clear_current_bank(); });
}

void wire_options_menu(CommandBars& bars, Sheet& sheet, SheetCommands& commands, Platform& platform)
{
    bars.on(Command::clear_lines, [&] { commands.clear_selected_lines(); });
    bars.on(Command::insert_line, [&] { commands.insert_empty_lines(); });
    bars.on(Command::remove_empty_lines, [&] { commands.edit_bank(remove_empty_lines); });
    bars.on(Command::remove_lines, [&] { commands.remove_selected_lines(); });
    bars.on(Command::clear_lockouts, [&] { commands.edit_bank(clear_locked_out); });
    bars.on(Command::fill_down, [&] { commands.fill_down(); });
    bars.on(Command::fill_series, [&] { commands.fill_series(); });
    bars.on(Command::empty_status, [&] { commands.show_empty_banks(); });
    bars.on(Command::duplicates_in_bank,
            [&] { find_dupes_bank(sheet.document().read(), sheet.cur_bank(), platform); });
    bars.on(Command::duplicates_in_all, [&] { find_dupes_all(sheet.document().read(), platform); });
    bars.on(Command::duplicates_with_tone, [&] { find_dupes_tone(sheet.document().read(), platform); });
    bars.on(Command::remove_duplicates, [&] { commands.edit_bank(remove_duplicates); });
    bars.on(Command::sort_ascending, [&] { commands.sort_ascending(); });
    bars.on(Command::sort_descending, [&] { commands.sort_descending(); });
    bars.on(Command::check_table, [&] { commands.check_data(); });
    bars.on(Command::bandplan_bank, [&] { commands.check_bandplan_of_bank(); });
    bars.on(Command::bandplan_all, [&] { commands.check_bandplan_of_all(); });
    bars.on(Command::center_tags, [&] { commands.edit_bank(center_tags); });
    bars.on(Command::trim_tags, [&] { commands.edit_bank(trim_tags); });

    QAction& series = bars.entry(Command::fill_series);
    // Filling a series is offered only in the tag column. The signal reports later moves, so the
    // direct call below sets the entry for the column that is current now.
    const auto offer_series = [&] { series.setEnabled(sheet.current_column().field == Field::tag); };
    QObject::connect(&sheet, &Sheet::moved, &series, offer_series);
    offer_series();
}

} // namespace

void wire_sheet_commands(CommandBars& bars, Sheet& sheet, SheetCommands& commands, Platform& platform)
{
    wire_edit_menu(bars, sheet, commands);
    wire_options_menu(bars, sheet, commands, platform);
}

void add_popup_menu(QAbstractScrollArea& grid, CommandBars& bars)
{
    using enum Command;
    const std::vector<std::pair<const char*, Command>> groups[] = {
        {{"Cut ", cut}, {"Copy", copy}, {"Paste", paste}, {"Delete", clear_cells}},
        {{"Cut Line", cut_lines}, {"Copy Line", copy_lines}, {"Paste Line", paste_lines}},
        {{"Clear Selected Lines", clear_lines},
         {"Insert Line", insert_line},
         {"Remove Selected Lines", remove_lines}},
        {{"Shift Channel Up", shift_up}, {"Shift Channel Down", shift_down}},
        {{"Easy Fill", easy_fill}},
        {{"Fill Down", fill_down}},
    };
    auto* menu = named<QMenu>("tabpop", &grid);
    for (const auto& group : groups) {
        if (!menu->isEmpty())
            menu->addSeparator();
        // The popup's entries are separate actions. QAction ignores a trigger while it is
        // explicitly disabled, so a command whose menu entry was switched off does nothing from
        // here either.
        for (const auto& [caption, command] : group)
            menu->addAction(caption, &bars.entry(command), &QAction::trigger);
    }
    // Qt emits this signal only under the Qt::CustomContextMenu policy, and for a scroll area the
    // point is in viewport coordinates. Half the menu's width is taken off to centre it on the
    // pointer: a click at x 500 with a menu 160 wide puts its left edge at 420.
    QObject::connect(&grid, &QWidget::customContextMenuRequested, menu, [&grid, menu](QPoint point) {
        menu->popup(grid.viewport()->mapToGlobal(point) - QPoint(menu->sizeHint().width() / 2, 0));
    });
}

} // namespace qav
