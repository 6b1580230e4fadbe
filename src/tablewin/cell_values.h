#pragma once

#include "tablewin/sheet.h"

#include <map>

namespace qav {

/// The columns whose values are chosen rather than typed: by option button, list, value key or cycling.
class CellValues : public QObject {
    Q_OBJECT

public:
    explicit CellValues(Sheet& sheet);

    /// The position among the current column's `choices` that its buttons or list show; -1 for none.
    int chosen() const;
    /// Writes that choice into the column's selected rows.
    void choose(int position);

    /// Space or a double click: on to the next value.
    void cycle_cell_value();
    /// Moves through a list; beyond either end lies its first entry.
    void step_list(int step);
    /// A letter or digit that stands for a value, such as W for "WFM". Gives whether it does.
    bool press_letter(QChar letter);

signals:
    void chosen_changed();

private:
    void follow_cell();
    void toggle_column();

    Sheet& sheet_;
    CellGrid& grid_;
    /// A list keeps its place while the cells give it none, so that Space goes on from the last choice.
    std::map<Field, int> chosen_;
};

} // namespace qav
