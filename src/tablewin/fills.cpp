/*
 * Fills the selected cells below the current one, by copying or by counting on.
 */
#include "tablewin/fills.h"

#include "platform/text.h"
#include "tablewin/columns.h"

namespace qav {

void fill_down(CellGrid& grid)
{
    const Cell first = grid.current();
    for (int column = first.column; column <= grid.corner().column; ++column)
        for (int row = first.row + 1; row <= grid.corner().row; ++row)
            grid.set_text({row, column}, grid.text({first.row, column}));
}

void fill_series(CellGrid& grid)
{
    constexpr int most_digits = 6;
    const Cell first = grid.current();
    const Cell last = grid.corner();
    if (first.column != column_of(Field::tag) || last.column != first.column || last.row <= first.row)
        return;

    // Blanks at the end would hide the number from the digit search.
    const QString tag = without_trailing_blanks(grid.current_text());
    int digits = 0;
    // Counts digits from the tag's end and stops at 6, which keeps the number well within an int.
    // "Ch1234567" counts on from 234567 with "Ch1" in front, so "Ch1234568" comes next.
    while (digits < most_digits && digits < tag.size() && is_digit(tag[tag.size() - 1 - digits]))
        ++digits;
    if (digits == 0)
        return;

    int number = tag.last(digits).toInt();
    for (int row = first.row + 1; row <= last.row; ++row)
        grid.set_text({row, first.column}, tag.chopped(digits) + QString::number(++number));
    grid.select(last);
}

} // namespace qav
