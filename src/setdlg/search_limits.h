#pragma once

#include "setdlg/settings_link.h"
#include "startup/data_files.h"

// The scanner's ten search banks. Nothing is sent unless all of it can be.
namespace qav {

using SearchRanges = decltype(Programming::search_ranges);

SearchRange range_of(const SearchPreset& preset);
/// "0144.0000 - 0148.0000  Ham"
QString describe(const SearchPreset& preset);

/// Start and end only. What was read before a failure stays.
Status read_search_limits(SettingsLink& link, SearchRanges& ranges);
/// Passes over the ranges that have neither a start nor an end.
Status send_search_limits(SettingsLink& link, const SearchRanges& ranges);

/// Puts the preset into search bank J and has the scanner search it.
Status search_preset(SettingsLink& link, const SearchPreset& preset);

} // namespace qav
