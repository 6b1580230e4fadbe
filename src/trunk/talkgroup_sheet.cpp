/*
 * Edits the talkgroups of one bank at a time in a grid, working on a copy. load_tg_table() takes
 * the table into `tg_work_`, fill_tg_grid() shows the bank `grid_bank_` from it, store_tg_grid()
 * reads the grid back, and commit_tg_table() writes the copy to the programming; a new load before
 * that drops the changes. Grid rows count from 1, below the header. Sorting, inserting and
 * removing go through lines() and set_lines(), which leave out the scan list names, as these
 * belong to the rows.
 */
#include "trunk/talkgroup_sheet.h"

#include "platform/text.h"
#include "tables/tags.h"
#include "trunk/talkgroup_ids.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace qav {
namespace {

constexpr int last_row = talkgroups_per_bank;
constexpr auto on_text = "On";

QString flag_text(bool on)
{
    return on ? on_text : " ";
}

// Whatever is not "On" counts as off, be it a blank, "Off" or pasted text.
QString flag_code(const QString& text)
{
    return text == on_text ? "1" : "0";
}

int list_of(int row)
{
    return (row - 1) / slots_per_list;
}

} // namespace

TalkgroupSheet::TalkgroupSheet(Programming& programming, Messages& messages, int bank)
    : programming_(programming), messages_(messages), grid_bank_(bank >= 0 && bank < numbanks ? bank : 0)
{
    // Goes straight into the programming, so it holds even if nothing is committed.
    for (int each = 0; each < numbanks; ++each)
        programming.scanlist_names[each][dummy_list] = "Dummy";

    // Filling in the headers can raise the flag too; load_tg_table() comes later and clears it.
    QObject::connect(&grid_, &CellGrid::text_changed, &grid_, [this] { edited_ = true; });
    setup_tg_grid();
    load_tg_table();
    show_bank(grid_bank_); // with its IDs repaired
}

void TalkgroupSheet::setup_tg_grid()
{
    for (int column = id_column; const char* header : {"ID", "Tag", "Record", "Beep Al.", "Scan List Tag"})
        grid_.set_text({0, column++}, header);
    for (int row = 1; row <= last_row; ++row)
        grid_.set_text({row, label_column}, talkgroup_label(talkgroup_row(row)));
}

// The grid is stored while `grid_bank_` still names the bank it shows; otherwise its rows would
// overwrite those of the new bank. `bank` is not checked and must be below `numbanks`. Called with
// the bank already shown, this brings its repaired IDs back to the grid.
void TalkgroupSheet::show_bank(int bank)
{
    store_tg_grid();
    grid_bank_ = bank;
    // The lines saved before a sort belong to the bank just left.
    before_sort_.reset();
    fill_tg_grid();
}

// The grid must have been filled from `grid_bank_` before: an empty one would wipe the bank's
// rows.
void TalkgroupSheet::store_tg_grid()
{
    for (int row = 1; const TalkgroupLine& line : lines()) {
        Talkgroup& talkgroup = tg_work_[grid_bank_][talkgroup_row(row++)];
        talkgroup.id = normalize_tg_id(type(), line.id);
        talkgroup.tag = line.tag;
        talkgroup.record = flag_code(line.record);
        talkgroup.beep_alert = flag_code(line.beep_alert);
    }
}

void TalkgroupSheet::fill_tg_grid()
{
    // Puts the old value back on return, since setting cells raises `edited_` through
    // `text_changed`.
    const QScopedValueRollback filling_is_no_edit(edited_);
    TalkgroupLines shown;
    for (int row = 1; row <= last_row; ++row) {
        const Talkgroup& talkgroup = tg_work_[grid_bank_][talkgroup_row(row)];
        shown.append({talkgroup.id, talkgroup.tag, flag_text(talkgroup.record == "1"),
                      flag_text(talkgroup.beep_alert == "1")});
        grid_.set_text({row, list_column}, programming_.scanlist_names[grid_bank_][list_of(row)]);
    }
    set_lines(shown);
}

void TalkgroupSheet::commit_tg_table()
{
    store_tg_grid();
    for (int bank = 0; bank < numbanks; ++bank) {
        // Rows past `talkgroups_per_bank`, those of the dummy list, are left alone.
        for (int row = 0; row < talkgroups_per_bank; ++row) {
            Talkgroup& talkgroup = tg_work_[bank][row];
            talkgroup.id = storable(talkgroup.id);
            talkgroup.tag = storable(talkgroup.tag.left(tag_length));
            programming_.tg_table[bank][row] = talkgroup;
        }
    }
}

void TalkgroupSheet::load_tg_table()
{
    tg_work_ = programming_.tg_table;
    edited_ = false;
    before_sort_.reset(); // its lines may belong to another bank by now
    fill_tg_grid();
}

bool TalkgroupSheet::flag(Column column) const
{
    return text(column) == on_text;
}

void TalkgroupSheet::set_flag(Column column, bool on)
{
    set_text(column, flag_text(on));
}

// An ID stops growing at `talkgroup_id_length`; a tag is not limited here but cut to `tag_length`
// on committing.
void TalkgroupSheet::type_character(QChar c)
{
    const int column = grid_.current().column;
    const QString& typed = grid_.current_text();
    if ((column == id_column && typed.size() < talkgroup_id_length && is_id_character(type(), c)) ||
        (column == tag_column && is_tag_character(c)))
        grid_.fill(typed + c);
}

void TalkgroupSheet::backspace()
{
    if (grid_.current().column <= tag_column && !grid_.current_text().isEmpty())
        grid_.set_text(grid_.current(), grid_.current_text().chopped(1));
}

void TalkgroupSheet::enter()
{
    const auto [row, column] = grid_.current();
    // For a Type 2 system "123" becomes "000123" here; an ID left without Enter is repaired when
    // the grid is stored.
    if (column == id_column)
        set_text(id_column, format_tg_id(type(), text(id_column)));
    if (column <= tag_column && row < last_row)
        grid_.select({row + 1, column});
}

void TalkgroupSheet::toggle_flag()
{
    if (!on_flag())
        return;
    const Column column = current_column();
    if (text(column) == " " || text(column) == "Off")
        return set_flag(column, true);
    if (flag(column))
        set_flag(column, false);
    // With the column selected from first row to last, row 2 decides: "Off" there fills in "On",
    // anything else "Off".
    if (grid_.current().row == 1 && grid_.corner().row == last_row)
        grid_.fill(grid_.text({2, column}) == "Off" ? on_text : "Off");
}

QString TalkgroupSheet::tg_copy_cells() const
{
    return grid_.selection_text("\n"); // Qt gives the clipboard the system's line end
}

QString TalkgroupSheet::tg_cut_cells()
{
    const QString copied = tg_copy_cells();
    grid_.fill({});
    return copied;
}

void TalkgroupSheet::tg_paste_cells(const QString& text)
{
    const TextBlock block = parse_block(text);
    const Cell first = grid_.current();
    qsizetype right = first.column;
    for (const QStringList& cells : block)
        right = std::max(right, first.column + cells.size() - 1);
    // A block that reaches past the scan list column is cut back to `beep_column`, or to the
    // starting column if that lies further right.
    if (right > list_column)
        right = std::max<int>(first.column, beep_column);
    // Without the lower bound an empty block would make the selection end above its start.
    const auto height = std::clamp<qsizetype>(block.size(), 1, last_row);
    grid_.select(first, {first.row + int(height) - 1, int(right)});
    grid_.put(block);
}

void TalkgroupSheet::delete_cells()
{
    if (grid_.current().column != list_column)
        grid_.fill({});
}

void TalkgroupSheet::insert_line()
{
    if (!grid_.one_row_selected())
        return;
    TalkgroupLines shifted = lines();
    shifted.insert(grid_.current().row - 1, TalkgroupLine());
    shifted.removeLast();
    set_lines(shifted);
}

void TalkgroupSheet::remove_line()
{
    if (!grid_.one_row_selected())
        return;
    TalkgroupLines shifted = lines();
    shifted.removeAt(grid_.current().row - 1);
    // Keeps the count, or the last row would still show the line that has moved up.
    shifted.append(TalkgroupLine());
    set_lines(shifted);
}

void TalkgroupSheet::tg_move_line_up()
{
    const int row = grid_.current().row;
    if (!grid_.one_row_selected() || row == 1)
        return messages_.beep();
    // Stops at `beep_column`, so a line that crosses into another list comes under the name there.
    grid_.swap_rows(row, row - 1, beep_column);
    grid_.select({row - 1, id_column});
}

void TalkgroupSheet::tg_move_line_down()
{
    const int row = grid_.current().row;
    if (!grid_.one_row_selected())
        return;
    if (row == last_row)
        return messages_.beep();
    grid_.swap_rows(row, row + 1, beep_column);
    grid_.select({row + 1, id_column}, {row + 1, beep_column});
}

// Reaches only the bank shown; `change` is called for empty tags as well.
void TalkgroupSheet::change_tags(const std::function<QString(const QString&)>& change)
{
    for (int row = 1; row <= last_row; ++row)
        grid_.set_text({row, tag_column}, change(grid_.text({row, tag_column})));
}

void TalkgroupSheet::sort(TalkgroupKey key, Qt::SortOrder order)
{
    // Must come before set_lines(), which overwrites the old order.
    save_undo();
    set_lines(sorted_lines(lines(), key, order));
}

void TalkgroupSheet::undo()
{
    // Puts back every line as saved, so edits made since the sort are lost as well.
    if (before_sort_)
        set_lines(*before_sort_);
}

TalkgroupLines TalkgroupSheet::lines() const
{
    TalkgroupLines all;
    for (int row = 1; row <= last_row; ++row)
        all.append({grid_.text({row, id_column}), grid_.text({row, tag_column}),
                    grid_.text({row, record_column}), grid_.text({row, beep_column})});
    return all;
}

// Expects `last_row` lines; with fewer, the rows below keep their old text.
void TalkgroupSheet::set_lines(const TalkgroupLines& lines)
{
    for (int row = 1; const TalkgroupLine& line : lines) {
        grid_.set_text({row, id_column}, line.id);
        grid_.set_text({row, tag_column}, line.tag);
        grid_.set_text({row, record_column}, line.record);
        grid_.set_text({row, beep_column}, line.beep_alert);
        ++row;
    }
}

} // namespace qav
