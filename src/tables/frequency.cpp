/*
 * Converts between MHz text and whole hertz, and formats both for the tables.
 */
#include "tables/frequency.h"

#include "platform/numbers.h"

#include <algorithm>

namespace qav {

Hertz to_hertz(QStringView mhz)
{
    return round_half_even(leading_number(mhz) * megahertz);
}

QString format_frequency(QStringView mhz)
{
    return format_fixed(mhz, 8, 5);
}

QString format_frequency(Hertz frequency)
{
    frequency = std::max<Hertz>(frequency, 0);
    // 146520050 Hz splits into 146 and 5200, giving "0146.5200"; the last two digits are dropped.
    return zero_padded(frequency / megahertz, 4) + u'.' + zero_padded(frequency % megahertz / 100, 4);
}

} // namespace qav
