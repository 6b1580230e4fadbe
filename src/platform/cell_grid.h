#pragma once

#include <QObject>
#include <QStringList>

namespace qav {

/// Rows and columns count from 1. Row 0 holds the column headers, column 0 the row labels.
struct Cell {
    int row = 1;
    int column = 1;

    bool operator==(const Cell&) const = default;
};

/// The texts of a block of cells, row by row. Rows may differ in length.
using TextBlock = QList<QStringList>;

/// Takes clipboard text apart: TAB ends a cell; CR LF, CR and LF each end a row, and a final line end adds
/// none. Characters that the scanner has no code for (127 and above) are dropped.
TextBlock parse_block(QString text);

/// A sheet of texts with a selection: the rectangle between the current cell and a far corner, which may
/// lie on any side of it.
class CellGrid : public QObject {
    Q_OBJECT

public:
    CellGrid(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    const QString& text(Cell cell) const { return texts_.at(position(cell)); }
    void set_text(Cell cell, const QString& text);

    Cell current() const { return current_; }
    Cell corner() const { return corner_; }
    Cell top_left() const;
    Cell bottom_right() const;
    bool one_row_selected() const { return current_.row == corner_.row; }
    bool is_selected(Cell cell) const;

    /// A cell outside the grid stands for the nearest one inside.
    void select(Cell current, Cell corner);
    void select(Cell cell) { select(cell, cell); }
    void select_all() { select({1, 1}, {rows_, columns_}); }
    /// Tab (+1) and Shift+Tab (-1): on from the corner's column, and round the ends of the row.
    void step_column(int step);

    const QString& current_text() const { return text(current_); }
    /// Writes the text into every selected cell.
    void fill(const QString& text);
    /// Writes it into the selected rows of one column.
    void fill_column(int column, const QString& text);
    /// Exchanges the texts of two rows in columns 1..`last_column`.
    void swap_rows(int a, int b, int last_column);

    /// The selection for the clipboard: TAB between cells, `line_end` between rows.
    QString selection_text(const QString& line_end) const;
    /// Writes the block into the selection from its top left; cells that it does not reach keep their text.
    void put(const TextBlock& block);
    /// Selects as much as the clipboard text covers from the current cell on, and puts it there.
    void paste(const QString& text);

signals:
    void text_changed(qav::Cell cell);
    void selection_changed();

private:
    std::size_t position(Cell cell) const;
    Cell nearest(Cell cell) const;

    int rows_;
    int columns_;
    std::vector<QString> texts_;
    Cell current_;
    Cell corner_;
};

} // namespace qav
