/*
 * Writes chosen values into the grid and remembers for each field which choice its buttons or list
 * show. `follow_cell` works the position out from the current cell whenever the sheet moves or
 * that cell's text changes. Cycling and list steps go through `choose`, which fills the selected
 * rows and records the position itself; value keys and the whole-column toggle fill the grid
 * directly.
 */
#include "tablewin/cell_values.h"

#include "platform/numbers.h"

#include <algorithm>
#include <span>

namespace qav {
namespace {

struct ValueKey {
    QStringView letters;
    const char* text;
};
// Each character of `letters` is a key of its own: O, N and 1 all give "On", while N in the Mode
// column gives "NFM".
constexpr ValueKey switch_keys[] = {{u"ON1", "On"}, {u"F0", "Off"}};
constexpr ValueKey mode_keys[] = {{u"FM", "FM"}, {u"W", "WFM"}, {u"A", "AM"}, {u"N", "NFM"}};

std::span<const ValueKey> value_keys(const Column& column)
{
    // Has to come first, because Mode is an `options` column too and would otherwise get the
    // On/Off keys.
    if (column.field == Field::mode)
        return mode_keys;
    if (column.entry == Entry::options)
        return switch_keys;
    return {};
}

} // namespace

CellValues::CellValues(Sheet& sheet) : sheet_(sheet), grid_(sheet.grid())
{
    connect(&sheet, &Sheet::moved, this, &CellValues::follow_cell);
    connect(&grid_, &CellGrid::text_changed, this, [this](Cell cell) {
        if (cell == grid_.current())
            follow_cell();
    });
}

int CellValues::chosen() const
{
    const auto found = chosen_.find(sheet_.current_column().field);
    return found == chosen_.end() ? -1 : found->second;
}

void CellValues::follow_cell()
{
    const Column& column = sheet_.current_column();
    const QStringList entries = choices(column.field);
    int position = -1;
    if (grid_.one_row_selected()) {
        position = int(entries.indexOf(grid_.current_text()));
        if (position < 0 && column.field == Field::delay && leading_number(grid_.current_text()) == 0)
            position = int(entries.size()) - 1;
    }
    // Option buttons take the -1 as well, so that they show no choice for several rows or for an
    // unlisted text.
    if (position >= 0 || column.entry == Entry::options)
        chosen_[column.field] = position;
    emit chosen_changed();
}

void CellValues::choose(int position)
{
    const Field field = sheet_.current_column().field;
    grid_.fill_column(grid_.current().column, choices(field).value(position));
    // Set after the fill, since a change of the current cell's text runs `follow_cell`, which
    // gives options -1 while several rows are selected.
    chosen_[field] = position;
    emit chosen_changed();
}

void CellValues::cycle_cell_value()
{
    const Column& column = sheet_.current_column();
    // A selection from row 1 to the last row toggles by the text in row 2, as `chosen` gives no
    // position for several rows. Otherwise options wrap around: -1 goes to 0, and the last one
    // goes to 0 as well.
    if (column.entry == Entry::list)
        step_list(1);
    else if (column.entry == Entry::options && grid_.current().row == 1 && grid_.corner().row == grid_.rows())
        toggle_column();
    else if (column.entry == Entry::options)
        choose((chosen() + 1) % int(choices(column.field).size()));
}

void CellValues::toggle_column()
{
    const int column = grid_.current().column;
    const QString& sample = grid_.text({2, column});
    // FM, WFM and NFM follow each other in a circle; another text, such as "AM", starts it at FM.
    if (sheet_.current_column().field == Field::mode)
        grid_.fill_column(column, sample == "FM" ? "WFM" : sample == "WFM" ? "NFM" : "FM");
    else
        grid_.fill_column(column, sample == "Off" ? "On" : "Off");
}

void CellValues::step_list(int step)
{
    const Column& column = sheet_.current_column();
    const int position = chosen() + step;
    if (column.entry == Entry::list)
        choose(position >= 0 && position < choices(column.field).size() ? position : 0);
}

bool CellValues::press_letter(QChar letter)
{
    // The table's address later tells which of the selected columns take the same keys.
    const auto keys = value_keys(sheet_.current_column());
    const auto key =
        std::ranges::find_if(keys, [letter](const ValueKey& key) { return key.letters.contains(letter); });
    if (key == keys.end())
        return false;
    // Only into columns that can hold the value: "On" in a frequency cell would wipe the channel.
    for (int column = grid_.top_left().column; column <= grid_.bottom_right().column; ++column)
        if (value_keys(column_at(column)).data() == keys.data())
            grid_.fill_column(column, key->text);
    return true;
}

} // namespace qav
