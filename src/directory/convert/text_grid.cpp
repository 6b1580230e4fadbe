/*
 * Stores each row as a vector of strings as wide as the title row, and finds columns by comparing
 * titles.
 */
#include "directory/convert/text_grid.h"

namespace qav::convert {

TextGrid::TextGrid(const QStringList& titles, int data_rows)
    : cells_(std::size_t(data_rows) + 1, std::vector<QString>(std::size_t(titles.size()) + 1))
{
    std::ranges::copy(titles, cells_.front().begin() + 1);
}

int TextGrid::append_row()
{
    // The new cells are empty. In a grid of titles alone, the first call gives row 1.
    cells_.emplace_back(std::size_t(columns()));
    return rows() - 1;
}

int TextGrid::column(const QString& title) const
{
    for (int column = 1; column < columns(); ++column)
        if (cell(0, column) == title)
            return column;
    return 0;
}

void TextGrid::set(int row, const QString& title, const QString& text)
{
    for (int column = 1; column < columns(); ++column)
        if (cell(0, column) == title)
            cell(row, column) = text;
}

} // namespace qav::convert
