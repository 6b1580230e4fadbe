/*
 * Describes the grid's columns and the values that each offers. A constant table holds a column's
 * field, way of entry and texts, and its order is the order on screen, so `column_at` and
 * `column_of` convert between numbers and fields by position alone. `choices` supplies the texts
 * whose positions `CellValues` works with.
 */
#include "tablewin/columns.h"

#include "tables/codes.h"

namespace qav {
namespace {

// An entry's column number is its index plus one. Frequency has to stay first, since
// `Sheet::store_line` reads it from column 1, and Beep Alert sixth, for `hidden_column`. With
// fewer than `data_cols` entries this would still compile, but the last columns would have null
// texts.
constexpr std::array<Column, data_cols> columns = {{
    {Field::frequency, Entry::typed, "Freq. (MHz)", " Frequency     ",
     "Enter frequency. Use <ENTER> to jump to next channel."},
    {Field::tag, Entry::typed, "Tag", " CommentsWWWWWWWWWWW  ",
     "Enter tag. Maximum 16 characters are stored. Tip: you can also use special characters like "
     "? + { } [ ] _ | "},
    {Field::trunk, Entry::options, "Trunk", "  Trunk  ",
     "Use double click or spacebar to toggle between Off/On. Set to ON when frequency is part of trunk "
     "system"},
    {Field::delay, Entry::list, "Delay Time", "  Delay Time  ",
     "Select from list or use double click/spacebar to scroll the list. Sets wait time before scanner "
     "resumes"},
    {Field::line_out, Entry::options, "Line Out", "  Record  ",
     "Use double click or spacebar to toggle between Off/On. This option will activate the record output "
     "of your scanner."},
    {Field::beep_alert, Entry::options, "Beep Alert", "  Beep Alert  ",
     "Use double click or spacebar to toggle between Off/On. Beep alert will sound a beep when scanner "
     "stops at this channel"},
    {Field::tone, Entry::list, "PL/DPL", "  PL/DPL  ",
     "Select from list or use double click/spacebar to scroll up the list. TIP: Use SHIFT_SPACEBAR for "
     "scroll down. Use + / - for fast scroll."},
    {Field::lockout, Entry::options, "Lock Out", "  Lock Out  ",
     "Use double click or spacebar to toggle between Off/On"},
    {Field::attenuator, Entry::options, "Attenuator", "  Attenuator  ",
     "Use double click or spacebar to toggle between Off/On"},
    {Field::mode, Entry::options, "Mode", "  ModeW  ",
     "Use double click/spacebar to change mode or select from list in top frame. Shortcuts: W=WFM N=NFM "
     "A=AM F=FM"},
    {Field::step, Entry::list, "Step", "  StepW  ",
     "Select from list or use double click/spacebar to scroll the list."},
}};

QStringList tone_choices()
{
    // "None" has position 0. The blank entry between the two tables takes a position too, so the
    // first DCS code comes two places after the last CTCSS tone.
    QStringList tones = {"None"};
    for (const char* tone : ctcss_tones)
        tones << tone;
    tones << " ";
    for (const char* code : dcs_codes)
        tones << code;
    return tones;
}

} // namespace

const Column& column_at(int number)
{
    // Throws for a number outside 1..11. Column 0, which holds the channel numbers, becomes a huge
    // index and throws too.
    return columns.at(std::size_t(number - 1));
}

int column_of(Field field)
{
    // A field without a column, such as the comment, gives 12, because the search then stops at
    // the end.
    return int(std::ranges::find(columns, field, &Column::field) - columns.begin()) + 1;
}

QStringList choices(Field field)
{
    // `CellValues::follow_cell` looks a cell's text up here, so the entries have to match the
    // shown texts exactly. It also expects the blank delay to be the last entry.
    switch (field) {
    case Field::frequency:
    case Field::tag: return {};
    case Field::delay: return {"None", "2", ""};
    case Field::tone: return tone_choices();
    case Field::mode: return {"AM", "FM", "NFM"};
    case Field::step: return {"5.0", "6.25", "12.5", "25.0", "Auto", ""};
    default: return {"Off", "On"};
    }
}

} // namespace qav
