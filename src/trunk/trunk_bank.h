#pragma once

#include "tables/programming.h"

// A bank's trunk settings between the tables and the form that the configuration window shows.
namespace qav {

constexpr int no_selection = -1;

/// What the configuration window stores of a base/offset configuration: a base frequency in the type's band,
/// in MHz, a step of up to 100 kHz, and an offset channel.
struct ValueRange {
    int low;
    int high;
};
constexpr ValueRange base_band(TrunkType type)
{
    return type == TrunkType::motorola_vhf ? ValueRange{136, 174} : ValueRange{406, 512};
}
constexpr ValueRange base_steps = {0, 100};
constexpr ValueRange offset_channels = {380, 758};

/// Positions in the fleet-map list; presets 1..16 lie between them.
constexpr int custom_fleet_map = 0;
constexpr int no_fleet_map = int(std::size(fleet_map_presets)) + 1;

/// Only the members of the bank's settings group count. The numbers are positions in lists.
struct TrunkForm {
    bool status_bit = false;
    int end_code = no_selection;
    bool control_channel_only = false;
    int control_plan = no_selection;
    int preset = no_selection;
    TrunkConfigRow fleet_map;
    TrunkConfig base_configs;
    int id_format = no_selection;

    bool operator==(const TrunkForm&) const = default;
};

/// "Control Channel Only" and the plan share one field; this says which of them it is to hold.
enum class ControlChannel { only, plan };

TrunkForm load_trunk_bank(const Programming& programming, int bank);

/// Completes the fleet map, and brings the base configurations into the band and into their stored form.
/// Cells that the bank's settings group does not use are left alone.
void store_trunk_bank(Programming& programming, int bank, const TrunkForm& form, ControlChannel control);

/// Writes the codes of a preset 1..16 into the map; any other position leaves it.
void set_fleetmap_preset(TrunkConfigRow& fleet_map, int preset);

/// Keeps the type, and the settings after the fleet-map preset.
void clear_trunk_bank(Programming& programming, int bank);

/// Neither does anything for `no_selection`.
void set_all_end_codes(Programming& programming, int position);
void set_all_id_formats(Programming& programming, int position);

} // namespace qav
