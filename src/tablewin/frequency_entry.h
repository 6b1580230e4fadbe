#pragma once

#include "startup/settings.h"
#include "tables/bandplans.h"

namespace qav {

/// The rules for a typed frequency differ a little with where it was typed, and with whether a scanner has
/// identified itself.
enum class EntryRules { grid, grid_with_scanner, edit_bar };

struct FrequencyEntry {
    Hertz frequency = 0;
    /// The band plan's mode and step, for all selected channels.
    std::optional<BandplanRow> band;
    /// A step that the frequency itself calls for, for the current channel; or empty.
    QString own_step;
};

/// Turns a typed frequency into one that the scanner can tune.
FrequencyEntry enter_frequency(Hertz typed, EntryRules rules, const Bandplan& plan, const Settings& settings);

/// The cell texts that the user wants every new channel to start with.
std::vector<std::pair<Field, QString>> default_texts(const Settings& settings);

} // namespace qav
