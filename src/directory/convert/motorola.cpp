/*
 * Builds Motorola band plans and fleet maps from the directory's data. The directory gives a start
 * for each band plan entry but no end, so band_segment works the end out from the start of the
 * next entry.
 */
#include "directory/convert/motorola.h"

#include "platform/numbers.h"

namespace qav::convert {
namespace {

/// A segment ends where the next begins, provided that this is among the output channels.
QString high_channel(const QString& next_offset)
{
    // Both bounds are exclusive: a next offset of 440 gives 439, while 380 or 760 gives 759.
    constexpr int first_output_channel = 380;
    constexpr int last_output_channel = 759;
    const double next = leading_number(next_offset);
    const bool inside = next > first_output_channel && next < last_output_channel;
    return number_text(inside ? next - 1 : last_output_channel);
}

} // namespace

BandSegment band_segment(const TrunkInfo& system, int entry)
{
    const auto [base, spacing, offset] = system.band_plan_entry(entry);
    // The last used entry gets an empty next offset, so that its segment runs to channel 759 even
    // if the directory lists a fourth entry.
    const bool last = entry + 1 == used_band_plan_entries;
    const QString next_offset = last ? QString() : system.band_plan_entry(entry + 1).offset;
    return {offset, high_channel(next_offset), offset, base, spacing};
}

void load_reband(BandSegments& segments)
{
    segments = {{
        {"440", "559", "440", "851.025", "25.0"},
        {"0", "719", "0", "851.0125", "25.0"},
        {"720", "759", "0", "848.000", "25.0"},
        {"815", "831", "0", "846.625", "25.0"},
        {"958", "958", "958", "868.975", "25.0"},
        {"961", "1022", "0", "843.4", "25.0"},
    }};
}

std::array<int, fleet_map_blocks> fleet_map_of(const TrunkInfo& system)
{
    std::array<int, fleet_map_blocks> size_codes{};
    // Other flavors keep the zeros from the initialization.
    if (system.is_flavor(u"TYPE I") || system.is_flavor(u"TYPE III HYBRID"))
        std::ranges::transform(system.fleet_map, size_codes.begin(), leading_int);
    return size_codes;
}

} // namespace qav::convert
