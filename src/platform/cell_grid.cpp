/*
 * Keeps a grid of texts with a selection over it, and moves blocks between that selection and
 * tab-separated clipboard text. Texts change through set_text() and the selection through
 * select(), and both emit their signal only when something really changed. A paste parses the
 * text, selects the area it covers and then writes into that selection, so the area must be
 * selected first.
 */
#include "platform/cell_grid.h"

#include <algorithm>
#include <stdexcept>

namespace qav {

TextBlock parse_block(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() >= 127; });
    if (text.isEmpty())
        return {};
    // CR LF goes first: if lone CRs were replaced before it, each CR LF would become two row ends.
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    // Without this, "a\n" would give a second row with one empty cell, and a paste would blank a
    // cell below.
    if (text.endsWith(u'\n'))
        text.chop(1);

    TextBlock block;
    for (const QString& line : text.split(u'\n'))
        block << line.split(u'\t');
    return block;
}

CellGrid::CellGrid(int rows, int columns)
    : rows_(rows), columns_(columns), texts_(std::size_t(rows + 1) * std::size_t(columns + 1))
{
}

void CellGrid::set_text(Cell cell, const QString& text)
{
    QString& stored = texts_.at(position(cell));
    if (stored == text)
        return;
    stored = text;
    emit text_changed(cell);
}

Cell CellGrid::top_left() const
{
    return {std::min(current_.row, corner_.row), std::min(current_.column, corner_.column)};
}

Cell CellGrid::bottom_right() const
{
    return {std::max(current_.row, corner_.row), std::max(current_.column, corner_.column)};
}

bool CellGrid::is_selected(Cell cell) const
{
    const Cell first = top_left();
    const Cell last = bottom_right();
    return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column &&
           cell.column <= last.column;
}

void CellGrid::select(Cell current, Cell corner)
{
    current = nearest(current);
    corner = nearest(corner);
    if (current == current_ && corner == corner_)
        return;
    current_ = current;
    corner_ = corner;
    emit selection_changed();
}

void CellGrid::step_column(int step)
{
    // Counts from 0 for the modulo, and adding columns_ keeps the sum from going negative. With 5
    // columns, -1 from column 1 gives (1 - 1 - 1 + 5) % 5 + 1 = 5.
    select({current_.row, (corner_.column - 1 + step + columns_) % columns_ + 1});
}

void CellGrid::fill(const QString& text)
{
    for (int column = top_left().column; column <= bottom_right().column; ++column)
        fill_column(column, text);
}

void CellGrid::fill_column(int column, const QString& text)
{
    for (int row = top_left().row; row <= bottom_right().row; ++row)
        set_text({row, column}, text);
}

void CellGrid::swap_rows(int a, int b, int last_column)
{
    for (int column = 1; column <= last_column; ++column) {
        // A copy, since text() returns a reference to the string that the next line overwrites.
        const QString first = text({a, column});
        set_text({a, column}, text({b, column}));
        set_text({b, column}, first);
    }
}

QString CellGrid::selection_text(const QString& line_end) const
{
    QStringList lines;
    for (int row = top_left().row; row <= bottom_right().row; ++row) {
        QStringList cells;
        for (int column = top_left().column; column <= bottom_right().column; ++column)
            cells << text({row, column});
        lines << cells.join(u'\t');
    }
    return lines.join(line_end);
}

void CellGrid::put(const TextBlock& block)
{
    const Cell first = top_left();
    const Cell last = bottom_right();
    for (int row = 0; row < block.size() && first.row + row <= last.row; ++row)
        for (int column = 0; column < block[row].size() && first.column + column <= last.column; ++column)
            set_text({first.row + row, first.column + column}, block[row][column]);
}

void CellGrid::paste(const QString& text)
{
    const TextBlock block = parse_block(text);
    const qsizetype height = std::clamp<qsizetype>(block.size(), 1, rows_);
    qsizetype width = 1;
    for (const QStringList& line : block)
        width = std::clamp<qsizetype>(line.size(), width, columns_);
    // Near the edge select() pulls the corner back inside the grid, and put() then drops what lies
    // beyond it.
    select(current_, {current_.row + int(height) - 1, current_.column + int(width) - 1});
    put(block);
}

std::size_t CellGrid::position(Cell cell) const
{
    // Without the column check, column columns_ + 1 would land on column 0 of the next row.
    if (cell.row < 0 || cell.row > rows_ || cell.column < 0 || cell.column > columns_)
        throw std::out_of_range("No such cell");
    return std::size_t(cell.row) * std::size_t(columns_ + 1) + std::size_t(cell.column);
}

Cell CellGrid::nearest(Cell cell) const
{
    return {std::clamp(cell.row, 1, rows_), std::clamp(cell.column, 1, columns_)};
}

} // namespace qav
