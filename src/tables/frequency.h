#pragma once

#include <QString>

namespace qav {

/// Frequency arithmetic is done in whole hertz: in doubles, 137.0775 rounds the wrong way at 5 kHz.
using Hertz = qint64;

constexpr Hertz kilohertz = 1'000;
constexpr Hertz megahertz = 1'000'000;

/// The longest frequency text that a table holds: an import may bring more decimals than "0146.5200".
constexpr int frequency_length = 15;

/// The value of a text in MHz; 0 if it begins with no number.
Hertz to_hertz(QStringView mhz);

/// The table's form, "0146.5200". Further decimals are cut off.
QString format_frequency(QStringView mhz);
QString format_frequency(Hertz frequency);

} // namespace qav
