#pragma once

#include "platform/messages.h"
#include "tablewin/sheet.h"

namespace qav {

/// The Edit and Options commands that act on the bank shown, with their questions and undo snapshots.
/// Those on lines count from the current row downwards: a selection made upwards changes no channel.
class SheetCommands {
public:
    SheetCommands(Sheet& sheet, Messages& messages);

    /// Both give the text for the clipboard, which is to be left alone if that is empty.
    QString copy_selection();
    QString cut_selection();
    void paste_lines(const QString& text);
    void delete_selection();
    void select_whole_lines();

    /// "Up" is towards the higher channel numbers, unless the user has had the two reversed.
    void shift_chan_up() { shift(1); }
    void shift_chan_down() { shift(-1); }

    void fill_down();
    void fill_series();

    void clear_selected_lines();
    void insert_empty_lines();
    void remove_selected_lines();
    void clear_current_bank();

    /// Of the selected rows, or of the whole bank if that is only one.
    void sort_ascending();
    void sort_descending();

    /// Any other change to the bank shown, which Undo can take back.
    void edit_bank(const std::function<void(Bank&)>& edit);

    void check_data();
    void check_bandplan_of_bank();
    void check_bandplan_of_all();
    void show_empty_banks();

private:
    using RangeEdit = void (*)(Bank&, int from, int to);

    bool user_is_sure();
    void edit_selected_lines(RangeEdit edit);
    void shift(int direction);
    void sort(RangeEdit sort_range);

    Sheet& sheet_;
    CellGrid& grid_;
    Messages& messages_;
};

} // namespace qav
