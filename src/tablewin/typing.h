#pragma once

#include "startup/run_state.h"
#include "tablewin/frequency_entry.h"
#include "tablewin/sheet.h"

namespace qav {

/// How many characters can be typed. A tag takes one too many, which Enter cuts off.
constexpr int typed_frequency_length = 10;
constexpr int typed_tag_length = tag_length + 1;

/// Whether the character can be typed into a frequency or a tag.
bool can_type(QChar character, Field field);

/// Frequencies and tags, typed straight into the grid or entered from the edit bar. They go into all selected
/// rows, but never into other columns.
class Typing : public QObject {
public:
    Typing(Sheet& sheet, const RunState& run_state);

    // The grid's keys. In columns that are not typed into they do nothing.
    void type(QChar character);
    void backspace();
    /// Completes the cell and moves on to the next channel.
    void enter();

    /// The next character replaces the cell's text instead of being added to it.
    void restart() { typing_started_ = false; }

    /// Enter in the edit bar's text box.
    void commit(const QString& text);

private:
    void write_frequency(const QString& typed, EntryRules rules);
    void write_rows(Field field, const QString& text);
    void fil_defdata();

    Sheet& sheet_;
    CellGrid& grid_;
    const RunState& run_state_;
    bool typing_started_ = false;
};

} // namespace qav
