/*
 * Formats frequencies, centred texts and comma-free texts for display.
 */
#include "directory/client/display_text.h"

#include "platform/numbers.h"

namespace qav {

QString FormatFrequencyText(double mhz)
{
    return format_fixed(number_text(mhz), 8, 5);
}

QString CentrePad(const QString& text)
{
    constexpr qsizetype width = 12;
    // "abc" is first padded to (12 + 3) / 2 = 7, then to 12: five blanks in front, four behind.
    // Longer texts stay whole.
    return text.leftJustified((width + text.size()) / 2).rightJustified(width);
}

QString without_commas(QString text)
{
    return text.replace(u',', u';');
}

} // namespace qav
