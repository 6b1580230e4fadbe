#include "tablewin/typing.h"

#include "platform/text.h"
#include "tablewin/conversion.h"

#include <QScopedValueRollback>

namespace qav {

bool can_type(QChar character, Field field)
{
    if (field == Field::frequency)
        return is_digit(character) || character == u'.' || character == u'-';
    return field == Field::tag && character >= u' ' && character <= u'~' && character != u'"';
}

Typing::Typing(Sheet& sheet, const RunState& run_state)
    : sheet_(sheet), grid_(sheet.grid()), run_state_(run_state)
{
    connect(&sheet, &Sheet::moved, this, &Typing::restart);
    connect(&grid_, &CellGrid::text_changed, this, [this](Cell cell) {
        if (cell == grid_.current()) // pasted over or redrawn, it is no longer what was being typed
            restart();
    });
}

void Typing::type(QChar character)
{
    const Field field = sheet_.current_column().field;
    if (!can_type(character, field))
        return;
    const QString before = typing_started_ ? grid_.current_text() : QString();
    if (before.size() < (field == Field::tag ? typed_tag_length : typed_frequency_length))
        write_rows(field, before + character);
    typing_started_ = true;
}

void Typing::backspace()
{
    if (grid_.current_text().isEmpty())
        return;
    const QScopedValueRollback still_typing(typing_started_);
    const QString shorter = grid_.current_text().chopped(1);
    if (sheet_.current_column().field == Field::frequency)
        write_rows(Field::frequency, shorter);
    else if (sheet_.current_column().field == Field::tag)
        grid_.set_text(grid_.current(), shorter);
}

void Typing::enter()
{
    if (sheet_.current_column().entry != Entry::typed)
        return;
    restart();
    const Cell current = grid_.current();
    if (sheet_.current_column().field == Field::frequency) {
        write_frequency(grid_.current_text(),
                        run_state_.scanner_found ? EntryRules::grid_with_scanner : EntryRules::grid);
    } else {
        grid_.set_text(current, grid_.current_text().left(tag_length));
        sheet_.add_easy_tag(grid_.current_text());
    }
    const int next = grid_.corner().row + 1;
    grid_.select({next <= grid_.rows() ? next : current.row, current.column});
}

void Typing::commit(const QString& text)
{
    restart();
    if (sheet_.current_column().field == Field::frequency) {
        write_frequency(text, EntryRules::edit_bar);
    } else if (sheet_.current_column().field == Field::tag) {
        sheet_.add_easy_tag(text.left(tag_length));
        write_rows(Field::tag, text.left(tag_length));
    }
}

void Typing::write_frequency(const QString& typed, EntryRules rules)
{
    const Hertz frequency = to_hertz(typed);
    if (frequency == 0)
        return;
    const Settings& settings = sheet_.settings();
    const FrequencyEntry entry = enter_frequency(
        frequency, rules, entry_bandplan(settings.cfg_bandplan, sheet_.programming()), settings);

    const int decimals = rules == EntryRules::edit_bar ? 5 : 4;
    write_rows(Field::frequency, frequency_text(entry.frequency, settings, decimals));
    if (entry.band && !entry.band->mode.isEmpty())
        write_rows(Field::mode, entry.band->mode);
    if (entry.band && !entry.band->step.isEmpty())
        write_rows(Field::step, entry.band->step);
    if (!entry.own_step.isEmpty())
        grid_.set_text({grid_.current().row, column_of(Field::step)}, entry.own_step);
    fil_defdata();
}

void Typing::write_rows(Field field, const QString& text)
{
    grid_.fill_column(column_of(field), text);
}

void Typing::fil_defdata()
{
    for (const auto& [field, text] : default_texts(sheet_.settings()))
        grid_.set_text({grid_.current().row, column_of(field)}, text);
}

} // namespace qav
