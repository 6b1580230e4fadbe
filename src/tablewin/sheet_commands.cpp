#include "tablewin/sheet_commands.h"

#include "tablewin/bank_edits.h"
#include "tablewin/fills.h"
#include "tools/channel_sort.h"
#include "tools/table_checks.h"

namespace qav {

SheetCommands::SheetCommands(Sheet& sheet, Messages& messages)
    : sheet_(sheet), grid_(sheet.grid()), messages_(messages)
{
}

QString SheetCommands::copy_selection()
{
    sheet_.undo_snapshot();
    return grid_.selection_text("\r\n"); // what spreadsheets expect, whatever the scanner's line end is
}

QString SheetCommands::cut_selection()
{
    const QString text = copy_selection();
    grid_.fill({});
    return text;
}

void SheetCommands::paste_lines(const QString& text)
{
    sheet_.mark_changed();
    sheet_.undo_snapshot();
    grid_.paste(text);
}

void SheetCommands::delete_selection()
{
    if (!user_is_sure())
        return;
    sheet_.undo_snapshot();
    grid_.fill({});
}

void SheetCommands::select_whole_lines()
{
    grid_.select({grid_.current().row, 1}, {grid_.corner().row, data_cols});
}

void SheetCommands::shift(int direction)
{
    const int reversed = sheet_.settings().cfg_shiftdir;
    if (reversed != 0 && reversed != 1)
        return;
    const int row = grid_.current().row;
    const int target = reversed ? row - direction : row + direction;
    if (!grid_.one_row_selected() && target > row)
        return;
    if (!grid_.one_row_selected() || target < 1 || target > chans_per_bank)
        return messages_.beep();
    sheet_.undo_snapshot();
    sheet_.swap_rows(row, target);
    grid_.select({target, 1});
}

void SheetCommands::fill_down()
{
    sheet_.undo_snapshot();
    qav::fill_down(grid_);
}

void SheetCommands::fill_series()
{
    sheet_.undo_snapshot();
    qav::fill_series(grid_);
}

void SheetCommands::clear_selected_lines()
{
    if (!user_is_sure())
        return;
    edit_selected_lines(clear_lines);
    grid_.select({grid_.bottom_right().row, grid_.current().column});
}

void SheetCommands::insert_empty_lines()
{
    sheet_.undo_snapshot();
    const int bank = sheet_.cur_bank();
    const auto dropped =
        first_dropped(sheet_.programming().channels[bank], grid_.current().row, grid_.corner().row);
    if (dropped) {
        const QString warning = QString("Channel %1 contains data.\nThis data will be lost.\nContinue?")
                                    .arg(channel_number(bank, *dropped));
        if (messages_.ask(warning, Buttons::yes_no, "Warning", Icon::critical) != Answer::yes)
            return;
    }
    edit_selected_lines(insert_lines);
}

void SheetCommands::remove_selected_lines()
{
    if (user_is_sure())
        edit_selected_lines(remove_lines);
}

void SheetCommands::clear_current_bank()
{
    if (messages_.ask("This will clear the current bank.\nAre you sure?", Buttons::yes_no, " ",
                      Icon::question) != Answer::yes)
        return;
    sheet_.document().change_with_undo(
        [this](Programming& programming) { clear_bank(programming, sheet_.cur_bank()); });
    sheet_.mark_changed();
    grid_.select({1, 1});
}

void SheetCommands::sort_ascending()
{
    sort(sort_bank_up);
}

void SheetCommands::sort_descending()
{
    sort(sort_bank_down);
}

void SheetCommands::sort(RangeEdit sort_range)
{
    sheet_.undo_snapshot();
    if (warn_edacs_sort(sheet_.programming(), sheet_.cur_bank(), messages_))
        return;
    if (grid_.one_row_selected())
        edit_bank([&](Bank& bank) { sort_range(bank, 1, chans_per_bank); });
    else
        edit_selected_lines(sort_range);
}

void SheetCommands::edit_bank(const std::function<void(Bank&)>& edit)
{
    sheet_.document().change_with_undo(
        [&](Programming& programming) { edit(programming.channels[sheet_.cur_bank()]); });
}

void SheetCommands::check_data()
{
    sheet_.document().change([this](Programming& programming) {
        check_table_data(programming, sheet_.settings());
        check_bandplan_bank(programming, sheet_.settings(), sheet_.cur_bank());
    });
}

void SheetCommands::check_bandplan_of_bank()
{
    sheet_.document().change([this](Programming& programming) {
        check_bandplan_bank(programming, sheet_.settings(), sheet_.cur_bank());
    });
}

void SheetCommands::check_bandplan_of_all()
{
    sheet_.document().change(
        [this](Programming& programming) { check_bandplan_all(programming, sheet_.settings()); });
}

void SheetCommands::show_empty_banks()
{
    const Programming& programming = sheet_.document().read();
    QStringList lines;
    for (int bank = 0; bank < numbanks; ++bank)
        if (!bank_used(programming, bank))
            lines << QString("Bank %1 is empty").arg(bank + 1);
    messages_.tell("Bank Empty Status:\n\n" + (lines.isEmpty() ? "No bank is empty" : lines.join(u'\n')));
}

bool SheetCommands::user_is_sure()
{
    return sheet_.settings().cfg_expert != 0 ||
           messages_.ask("Are you sure?", Buttons::yes_no, " ", Icon::question) == Answer::yes;
}

void SheetCommands::edit_selected_lines(RangeEdit edit)
{
    edit_bank([&](Bank& bank) { edit(bank, grid_.current().row, grid_.corner().row); });
}

} // namespace qav
