#pragma once

#include "directory/window/selection.h"

#include <array>

// A Motorola system's band plan and fleet map, as several models keep them.
namespace qav::convert {

/// Channel numbers `low` to `high` of a Motorola system lie at base + (number - offset) * spacing.
struct BandSegment {
    QString low;
    QString high;
    QString offset;
    QString base;    ///< MHz
    QString spacing; ///< kHz

    bool operator==(const BandSegment&) const = default;
};

/// The band plan of one bank or system.
using BandSegments = std::array<BandSegment, 6>;

/// Later entries of the directory's band plan are not used.
constexpr int used_band_plan_entries = 3;

/// The segment for one of the used entries of the system's band plan.
BandSegment band_segment(const TrunkInfo& system, int entry);

/// Overwrites all segments with the plan of a rebanded 800 MHz system.
void load_reband(BandSegments& segments);

/// The size code of each block; all 0 for a flavor that has no fleets.
std::array<int, fleet_map_blocks> fleet_map_of(const TrunkInfo& system);

} // namespace qav::convert
