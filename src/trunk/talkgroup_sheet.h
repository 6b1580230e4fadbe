#pragma once

#include "platform/cell_grid.h"
#include "platform/messages.h"
#include "tables/programming.h"
#include "trunk/talkgroup_sort.h"

#include <functional>
#include <optional>

namespace qav {

/// The talkgroup editor without its window: a working copy of the ten banks, one of them in a grid, and all
/// that can be done to that grid. The tables change only by `commit_tg_table`.
///
/// A line is a row's ID, tag and flags; the label and the scan list's name belong to the row's place.
class TalkgroupSheet {
public:
    enum Column { label_column, id_column, tag_column, record_column, beep_column, list_column };

    TalkgroupSheet(Programming& programming, Messages& messages, int bank);

    CellGrid& grid() { return grid_; }
    int bank() const { return grid_bank_; }
    TrunkType type() const { return trunk_type(programming_.trunk_types[grid_bank_]); }

    // Between the grid, the working copy and the tables
    void show_bank(int bank);
    /// Repairs the IDs, and keeps the grid's lines in the working copy.
    void store_tg_grid();
    void fill_tg_grid();
    /// Stores the grid first.
    void commit_tg_table();
    /// Starts again from the tables, for when a dialog has changed them.
    void load_tg_table();
    /// Whether a cell of any bank has been changed since.
    bool edited() const { return edited_; }

    // The current row
    Column current_column() const { return Column(grid_.current().column); }
    bool on_flag() const { return current_column() == record_column || current_column() == beep_column; }
    const QString& text(Column column) const { return grid_.text({grid_.current().row, column}); }
    void set_text(Column column, const QString& text) { grid_.set_text({grid_.current().row, column}, text); }
    bool flag(Column column) const;
    void set_flag(Column column, bool on);

    // Keys and mouse
    void type_character(QChar c);
    void backspace();
    void enter();
    /// A double click while a flag's column is current.
    void toggle_flag();

    // The selection
    /// Empty if there is nothing to put on the clipboard.
    QString tg_copy_cells() const;
    QString tg_cut_cells();
    void tg_paste_cells(const QString& text);
    void delete_cells();

    // Lines; none of these works on a selection of several rows
    void insert_line();
    void remove_line();
    void tg_move_line_up();
    void tg_move_line_down();

    // The whole bank
    void change_tags(const std::function<QString(const QString&)>& change);
    void sort(TalkgroupKey key, Qt::SortOrder order);
    bool can_undo() const { return before_sort_.has_value(); }
    /// Back to before the last sort, whatever was edited since.
    void undo();

private:
    void setup_tg_grid();
    void save_undo() { before_sort_ = lines(); }
    TalkgroupLines lines() const;
    void set_lines(const TalkgroupLines& lines);

    Programming& programming_;
    Messages& messages_;
    decltype(Programming::tg_table) tg_work_;
    int grid_bank_;
    CellGrid grid_{talkgroups_per_bank, list_column};
    std::optional<TalkgroupLines> before_sort_;
    bool edited_ = false;
};

} // namespace qav
