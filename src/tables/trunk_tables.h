#pragma once

#include "tables/table.h"

#include <QString>

#include <array>

namespace qav {

/// The trunk system types; the numbers are the codes that `trunk_types` holds.
enum class TrunkType {
    unknown,
    motorola_800,
    motorola_type1,
    motorola_900,
    motorola_uhf,
    motorola_vhf,
    edacs_wide,
    edacs_narrow,
    ltr,
    edacs_sct,
    motorola_rebanded,
    motorola_type1_rebanded,
};

inline constexpr std::array trunk_type_names = {
    "Unknown",
    "Motorola Type 2 - 800 MHz",
    "Motorola Type 1 ",
    "Motorola Type 2 - 900 MHz",
    "Motorola Type 2 - UHF",
    "Motorola Type 2 - VHF",
    "Edacs Wide",
    "Edacs Narrow",
    "LTR",
    "Edacs SCT",
    "Motorola Type 2 - Rebanded",
    "Motorola Type 1 - Rebanded",
};

/// Types of one group use the same settings.
enum class TrunkGroup { none, motorola, vhf_uhf, edacs, ltr };

/// Any code outside 0..11 is an unknown type.
TrunkType trunk_type(QStringView code);
QString trunk_type_code(TrunkType type);
TrunkGroup trunk_group(TrunkType type);

/// Each holds "1"/"0" or a position in its list; "-1" is a list without a selection.
enum class TrunkSetting {
    control_channel,
    status_bit, ///< for EDACS the ID format: "0" AFS, "1" decimal
    end_code,
    spare,
    i_call,
    delay,
    record,
    fleet_map_preset, ///< "0" custom, "1".."16", "17" none
    activity_id,
    emergency_alert,
    unsaved_spare,
};
using TrunkSettings = Table<QString, 11, TrunkSetting>;

/// For the Motorola group row 0 is the fleet map, a size code 0..14 for each block. For VHF and UHF each
/// row is a base configuration, in the columns below.
constexpr int fleet_map_blocks = 8;
using TrunkConfigRow = Table<QString, fleet_map_blocks>;
using TrunkConfig = Table<TrunkConfigRow, 3>;

constexpr int base_column = 0;   ///< MHz, "0406.2500"
constexpr int step_column = 1;   ///< kHz, "012.50"
constexpr int offset_column = 2; ///< a channel, 380..758

/// Presets 1..16.
using FleetMap = std::array<int, fleet_map_blocks>;
inline constexpr FleetMap fleet_map_presets[] = {
    {11, 11, 11, 11, 11, 11, 11, 11}, {4, 4, 4, 4, 4, 4, 4, 4},    {4, 4, 4, 4, 4, 4, 12, 12},
    {12, 12, 4, 4, 4, 4, 4, 4},       {4, 4, 12, 12, 4, 4, 4, 4},  {3, 10, 4, 4, 12, 12, 12, 12},
    {10, 10, 11, 4, 4, 4, 4, 4},      {1, 1, 2, 2, 3, 3, 4, 4},    {4, 4, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 4, 4},         {4, 0, 0, 0, 0, 0, 0, 0},    {0, 0, 0, 0, 0, 0, 0, 4},
    {3, 3, 11, 4, 4, 0, 0, 0},        {4, 3, 10, 4, 4, 4, 12, 12}, {4, 4, 4, 11, 11, 0, 12, 12},
    {3, 10, 10, 11, 0, 0, 12, 12},
};

/// As many characters as the talkgroup grid lets one type.
constexpr int talkgroup_id_length = 8;

struct Talkgroup {
    QString id; ///< empty in an empty slot
    QString tag;
    QString record;
    QString beep_alert;
    QString spare;

    bool operator==(const Talkgroup&) const = default;
};

constexpr int lists_per_bank = 10;
constexpr int slots_per_list = 10;
constexpr int talkgroups_per_bank = lists_per_bank * slots_per_list;
/// A list for temporary storage; it is never saved or sent.
constexpr int dummy_list = 10;

/// Row t is slot t % 10 of scan list t / 10, as the scanner addresses it.
using Talkgroups = Table<Talkgroup, talkgroups_per_bank + slots_per_list>;

/// The row of the talkgroup that users count as number 1..110: slot 0 is a list's tenth.
constexpr int talkgroup_row(int number)
{
    return (number - 1) / slots_per_list * slots_per_list + number % slots_per_list;
}

/// The row as users see it, by its list and number: "A-3", and "A-10" for slot 0.
QString talkgroup_label(int row);

} // namespace qav
