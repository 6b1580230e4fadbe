#pragma once

#include <QString>

// How the directory's values are written in lists.
namespace qav {

/// 851.0125 MHz is "0851.0125". Further decimals are cut, not rounded.
QString FormatFrequencyText(double mhz);

/// Centres a text in 12 characters; an odd blank goes in front.
QString CentrePad(const QString& text);

/// With ";" for ",": for the texts that can end up in a comma-separated file.
QString without_commas(QString text);

} // namespace qav
