#pragma once

#include <QString>

#include <vector>

// A printed page as plain lines and columns. Lengths are in twips, 1440 to the inch.
namespace qav::print {

/// A text that starts at a tab column, counted from 1.
struct Cell {
    int column = 1;
    QString text;

    bool operator==(const Cell&) const = default;
};

/// Cells from left to right; a blank line has none.
using Line = std::vector<Cell>;

struct Page {
    int left_margin = 0;    ///< from the edge of what the printer can reach
    int rule_inset = 0;     ///< how much shorter than the paper's width the rule is
    std::vector<Line> head; ///< above the rule: title, identification and headings
    std::vector<Line> rows;
    Line footer;     ///< at the foot of the page
    QString problem; ///< begins the message if the page cannot be printed
};

} // namespace qav::print
