#pragma once

#include <QStringList>

#include <vector>

namespace qav::convert {

/// Text cells below a row of titles. Row 0 and column 0 are the headings and hold no data. A cell out of
/// bounds is a fault in the program and throws, so row numbers from outside are checked with `has_row`.
class TextGrid {
public:
    /// The titles are those of columns 1 and up.
    explicit TextGrid(const QStringList& titles, int data_rows = 0);

    /// Both counts include the headings.
    int rows() const { return int(cells_.size()); }
    int columns() const { return int(cells_.front().size()); }
    bool has_row(int row) const { return row >= 1 && row < rows(); }

    /// Gives the number of the new row.
    int append_row();

    QString& cell(int row, int column) { return cells_.at(std::size_t(row)).at(std::size_t(column)); }
    const QString& cell(int row, int column) const
    {
        return cells_.at(std::size_t(row)).at(std::size_t(column));
    }

    /// The first column with this title, or 0 if there is none.
    int column(const QString& title) const;

    /// Writes into every column with this title, of which there may be none.
    void set(int row, const QString& title, const QString& text);

private:
    std::vector<std::vector<QString>> cells_;
};

} // namespace qav::convert
