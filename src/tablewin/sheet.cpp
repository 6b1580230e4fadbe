/*
 * Shows one bank in the grid and carries edits back to the tables. An edit just marks its line;
 * `grid_to_bank` later stores the marked lines, and `show_bank` draws the tables into the grid
 * again. For each row `lines_` remembers the original channel and the texts shown for it, so that
 * untouched cells keep their exact codes. Drawing overwrites the cells, so pending edits have to
 * be stored before it, as `undo_snapshot` does.
 */
#include "tablewin/sheet.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "tablewin/conversion.h"

#include <QScopedValueRollback>

namespace qav {
namespace {

// A row that neither bank uses counts as the same, whatever else it holds.
bool same_used_channels(const Bank& a, const Bank& b)
{
    for (int row = 1; row <= chans_per_bank; ++row)
        if ((a[row].in_use() || b[row].in_use()) && a[row] != b[row])
            return false;
    return true;
}

} // namespace

Sheet::Sheet(Document& document, Programming& programming, const Settings& settings)
    : document_(document), programming_(programming), settings_(settings)
{
    for (int column = 1; column <= data_cols; ++column)
        grid_.set_text({0, column}, column_at(column).header);
    // Connected after the headers are written, so that these do not count as edits.
    connect(&grid_, &CellGrid::text_changed, this, &Sheet::note_edit);
    connect(&grid_, &CellGrid::selection_changed, this, &Sheet::moved);
    document_.set_editor(this);
    show_bank();
}

Sheet::~Sheet()
{
    // The document must not be left with a pointer to a sheet that is gone.
    document_.set_editor(nullptr);
}

void Sheet::switch_bank(int bank)
{
    if (bank == cur_bank_)
        return;
    // Has to run while `cur_bank_` still names the old bank, since it stores the pending edits
    // there.
    undo_snapshot();
    cur_bank_ = std::clamp(bank, 0, dummy_bank);
    // Forgets the old bank's unfinished lines, so that `show_bank` draws every row of the new one.
    lines_ = {};
    show_bank();
    if (grid_.current() == Cell() && grid_.corner() == Cell())
        emit moved(); // the same cell, but another channel
    else
        grid_.select(Cell());
    emit bank_switched();
}

void Sheet::grid_to_bank()
{
    for (int row = 1; row <= chans_per_bank; ++row)
        if (std::exchange(lines_[row].edited, false))
            store_line(row);
}

void Sheet::store_line(int row)
{
    Line& line = lines_[row];
    Channel& channel = programming_.channels[cur_bank_][row];
    const bool in_use = leading_number(stored_text(grid_.text({row, 1}), Field::frequency, settings_)) > 0;

    for (int column = 1; column <= data_cols; ++column) {
        const Field field = column_at(column).field;
        const QString& text = grid_.text({row, column});
        // An unchanged text keeps its original code, because the text may not lead back to it: a
        // tone marked "L" shows as blank. This needs an origin in use, as the blanks shown for an
        // unused channel say nothing about its codes. In a line without a frequency, empty cells
        // clear their fields instead of being converted.
        if (in_use && line.origin.in_use() && text == line.shown[column])
            channel[field] = line.origin[field];
        else if (in_use || !text.isEmpty() || field == Field::frequency)
            channel[field] = stored_text(text, field, settings_); // codes, since Easy Fill may put it to use
        else
            channel[field].clear();
    }
    if (in_use)
        channel[Field::comment].truncate(comment_length);
    // Remembers a channel without a frequency just as it was stored, so that `show_bank` can tell
    // whether the table has changed since.
    line.unfinished = in_use ? std::nullopt : std::optional(channel);
    add_easy_tag(channel[Field::tag]);
}

void Sheet::show_bank()
{
    // `shown_text` is blank for a channel without a frequency, so drawing such a line would wipe a
    // tag typed ahead of its frequency. It is left alone while the table still holds what
    // `store_line` put there. An empty `unfinished` never equals a channel, so the other lines are
    // drawn.
    for (int row = 1; row <= chans_per_bank; ++row)
        if (lines_[row].unfinished != programming_.channels[cur_bank_][row])
            show_line(row);
    collect_easy_tags(cur_bank_);
    emit shown();
}

void Sheet::show_line(int row)
{
    // Makes `note_edit` ignore the texts written here, and restores the flag on every way out.
    const QScopedValueRollback showing(showing_, true);
    Line& line = lines_[row] = {.origin = programming_.channels[cur_bank_][row]};
    grid_.set_text({row, 0}, QString::number(channel_number(cur_bank_, row)));
    for (int column = 1; column <= data_cols; ++column) {
        line.shown[column] = shown_text(line.origin, column_at(column).field, settings_);
        grid_.set_text({row, column}, line.shown[column]);
    }
}

void Sheet::undo_snapshot()
{
    // Without this the copy would lack the edits that are still in the grid.
    grid_to_bank();
    undo_copy_[cur_bank_] = programming_.channels[cur_bank_];
    emit undo_offered(true);
}

void Sheet::undo()
{
    const std::optional<Bank>& snapshot = undo_copy_[cur_bank_];
    if (!snapshot)
        return;
    document_.change([&](Programming& programming) {
        // Copies the data row by row, as the bank edits do, since assigning the whole bank would
        // bring back its old comments too.
        for (int row = 1; row <= chans_per_bank; ++row)
            programming.channels[cur_bank_][row].copy_data((*snapshot)[row]);
    });
    emit undo_offered(false);
}

void Sheet::rearrange(const std::function<void()>& manager)
{
    const std::vector<Bank> before(programming_.channels.begin(), programming_.channels.end());
    manager();

    QList<int> changed;
    for (int bank = 0; bank <= dummy_bank; ++bank)
        if (!same_used_channels(before[bank], programming_.channels[bank]))
            changed << bank;
    // A change within one bank can still be undone there. Once two or more have changed, channels
    // may have moved between them, and undoing one bank alone could lose or double them.
    if (changed.size() < 2)
        return;
    for (const int bank : changed)
        undo_copy_[bank].reset();
    if (changed.contains(cur_bank_))
        emit undo_offered(false);
}

void Sheet::tables_replaced()
{
    // Drops the pending edits too, so that they cannot be stored into the new tables. Nothing is
    // drawn here; the next `show_bank` draws every row.
    lines_ = {};
    undo_copy_.fill(std::nullopt);
    easy_tags_ = {};
    for (int bank = 0; bank < numbanks; ++bank)
        collect_easy_tags(bank);
}

void Sheet::mark_changed()
{
    if (cur_bank_ != dummy_bank)
        document_.mark_changed();
}

void Sheet::swap_rows(int a, int b)
{
    grid_.swap_rows(a, b, data_cols);
    // The origins move along with the cells, so that unchanged cells keep their codes in the new
    // row. Both lines then need the edit mark, or the swap would not reach the tables.
    std::swap(lines_[a], lines_[b]);
    note_edit({a, 1});
    note_edit({b, 1});
}

void Sheet::note_edit(Cell cell)
{
    if (showing_)
        return;
    lines_[cell.row].edited = true;
    mark_changed();
}

void Sheet::add_easy_tag(const QString& tag, int bank)
{
    if (settings_.cfg_option9 == 1)
        easy_tags_.add_easy_tag(tag, bank);
}

void Sheet::collect_easy_tags(int bank)
{
    for (int row = 1; row <= chans_per_bank; ++row)
        if (const Channel& channel = programming_.channels[bank][row]; channel.in_use())
            add_easy_tag(channel[Field::tag], bank);
}

QString bank_map(const Programming& programming)
{
    QStringList banks;
    for (int bank = 0; bank < numbanks; ++bank) {
        const QString number = QString::number(bank + 1);
        // An unused bank leaves as many dashes as its number has digits, which keeps the later
        // ones in place: with banks 1 and 3 used, the map begins "1---3-".
        banks << (bank_used(programming, bank) ? number : QString(number.size(), u'-'));
    }
    banks << (bank_used(programming, dummy_bank) ? "D" : " ");
    return banks.join(u'-');
}

} // namespace qav
