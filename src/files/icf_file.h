#pragma once

#include "files/imported_banks.h"

#include <optional>

// An ICF file is a radio's memory as text: two header lines, then one line of hexadecimal digits for each
// channel.
namespace qav {

constexpr int icf_banks = 8;

struct IcfChannel {
    QString frequency; ///< MHz; empty in an empty channel
    QString mode;      ///< a mode code; empty for a mode that the scanner lacks
    QString step;      ///< a step code; empty if the record has none
    QString tag;

    bool operator==(const IcfChannel&) const = default;
};

/// Upper case only.
std::optional<int> hex_digit(QChar digit);
std::optional<int> hex_byte(QStringView pair);

/// One data line; a line that is too short is an empty channel. Channels on the 9 kHz broadcast raster are
/// empty too, unless they are asked for.
IcfChannel decode_icf(QStringView line, bool with_9khz);

/// A bank brings its frequencies, tags, modes and steps; the other fields stay as they are.
ImportedBanks load_icf_file(const QString& path, bool with_9khz);

} // namespace qav
