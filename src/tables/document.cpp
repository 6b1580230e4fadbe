/*
 * Guards access to the programming: reading first stores the grid's typing, and changing compares
 * the tables before and after to decide the changed flag, then redraws. A change started inside
 * another just runs, leaving the storing, comparing and redrawing to the outermost.
 */
#include "tables/document.h"

#include <QScopedValueRollback>

namespace qav {

const Programming& Document::read()
{
    if (editor_ && !changing_)
        editor_->grid_to_bank();
    return programming_;
}

void Document::change(const Change& change)
{
    if (changing_) // the outer change will see to the rest
        return change(programming_);

    // A full copy, because the change edits the tables in place.
    const Programming before = read();
    replaced_ = false;
    {
        const QScopedValueRollback changing(changing_, true);
        change(programming_);
    }
    // After replaced() the flag it set stands; otherwise a change can set the flag but not clear
    // it.
    if (!replaced_ && !same_saved_data(before, programming_))
        data_changed_ = true;
    if (editor_ && replaced_)
        editor_->tables_replaced();
    if (editor_)
        editor_->show_bank();
}

void Document::change_with_undo(const Change& change)
{
    if (editor_ && !changing_)
        editor_->undo_snapshot();
    this->change(change);
}

void Document::replaced(const QString& file_name, bool changed)
{
    replaced_ = true;
    data_changed_ = changed;
    set_file_name(file_name);
}

void Document::saved_as(const QString& file_name)
{
    data_changed_ = false;
    set_file_name(file_name);
}

void Document::set_file_name(const QString& file_name)
{
    file_name_ = file_name;
    if (on_named)
        on_named();
}

} // namespace qav
