/*
 * Translates between table codes and cell texts: `shown_text` goes from code to text, and
 * `stored_text` goes back. The lookups for delay, tone and step compare through `means`, so
 * reformatted numbers still match. The way back can lose detail, as several delays end up as one
 * code; `Sheet::store_line` therefore keeps the original code where a cell's text is unchanged.
 */
#include "tablewin/conversion.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/codes.h"

namespace qav {
namespace {

/// Spreadsheets turn "67.0" into "67" and "023" into "23", so numbers match by their value.
bool means(const QString& cell, const QString& entry)
{
    // An entry that is not a number gives an empty optional, which never equals a number, so "67"
    // cannot match "None".
    const auto number = as_number(cell);
    return number ? number == as_number(entry) : cell == entry;
}

QString stored_frequency(const QString& cell, const Settings& settings)
{
    const Hertz frequency = to_hertz(cell);
    return frequency / megahertz > 1300 ? "1300" : frequency_text(frequency, settings);
}

QString stored_delay(const QString& cell)
{
    // Delay is stored as off or as "2" and nothing between: "4", "-5" and "Inf." all become "2". A
    // text in neither group, "0" included, gives an empty code.
    if (cell == "None" || cell == "Off")
        return "0";
    for (const char* delay : {"On", "1", "2", "4", "Inf.", "-2", "-5", "-10"})
        if (means(cell, delay))
            return "2";
    return {};
}

QString stored_tone(const QString& cell)
{
    // The lowest code whose text matches wins, and a text that matches none is stored as "0".
    for (int tone = 1; tone <= last_tone; ++tone)
        if (const QString code = QString::number(tone); means(cell, tone_text(code)))
            return code;
    return "0";
}

QString stored_step(const QString& cell)
{
    for (const Code& step : steps)
        if (means(cell, step.text))
            return step.code;
    return {};
}

} // namespace

QString frequency_text(Hertz frequency, const Settings& settings, int decimals)
{
    // `decimals` has an effect just when the setting is 1.
    if (settings.cfg_zero != 1)
        return format_frequency(frequency);
    // A negative frequency counts as 0 here.
    return pad_decimals(number_text(double(std::max<Hertz>(frequency, 0)) / megahertz), decimals);
}

QString shown_text(const Channel& channel, Field field, const Settings& settings)
{
    if (!channel.in_use())
        return {};
    const QString& code = channel[field];
    switch (field) {
    case Field::frequency: return frequency_text(to_hertz(code), settings);
    case Field::tag: return code;
    case Field::delay: return delay_text(code);
    // A tone marked "L" is locked out rather than listened for, which no text of the column says.
    case Field::tone: return code.contains(u'L') && leading_number(code) != 0 ? QString() : tone_text(code);
    case Field::mode: return mode_text(code);
    case Field::step: return step_text(code);
    default: return on_off_text(code);
    }
}

QString stored_text(const QString& cell, Field field, const Settings& settings)
{
    switch (field) {
    case Field::frequency: return stored_frequency(cell, settings);
    case Field::tag: return storable(cell.left(tag_length));
    // An unknown text falls back to "0" for Trunk, but to an empty code for the switches under
    // `default`.
    case Field::trunk: return on_off_code(cell).value_or("0");
    case Field::delay: return stored_delay(cell);
    case Field::tone: return stored_tone(cell);
    case Field::mode: return mode_code(cell).value_or(QString());
    case Field::step: return stored_step(cell);
    default: return on_off_code(cell).value_or(QString());
    }
}

} // namespace qav
