#pragma once

#include "setdlg/settings_link.h"
#include "tables/programming.h"

namespace qav {

/// A setting that the command's name alone reports, and that the name and a letter set.
struct Parameter {
    const char* command;
    const char* caption;
    const char* letters;
};

inline constexpr Parameter parameters[] = {
    {"LT", "Dimmer", "NFD"},
    {"WA", "Weather Alert", "NF"},
    {"EL", "Entry Lock", "NF"},
    {"DS", "Data Skip", "NF"},
};

struct GeneralParameters {
    /// For each of `parameters` a position in its letters. No file keeps these, so they are unknown (-1)
    /// until they have been read or chosen; an unknown one is not sent.
    std::array<int, std::size(parameters)> choices{-1, -1, -1, -1};
    /// Six digits, or empty.
    decltype(Programming::fips_codes) fips_codes;
};

/// What was read before a failure stays.
Status read_general_parameters(SettingsLink& link, GeneralParameters& general);
/// Nothing is sent unless all of it can be.
Status send_general_parameters(SettingsLink& link, const GeneralParameters& general);

/// Wipes the scanner's whole memory.
Status reset_scanner(SettingsLink& link);

} // namespace qav
