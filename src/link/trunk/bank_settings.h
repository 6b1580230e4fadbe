#pragma once

#include "tables/trunk_tables.h"

// Which of a bank's trunk settings go over the link. The rebanded types exchange none.
namespace qav {

struct TrunkSwitch {
    const char* name;
    TrunkSetting field;
};

inline bool has_control_channel(TrunkType type)
{
    using enum TrunkType;
    return type == motorola_800 || type == motorola_type1 || type == motorola_900;
}

inline std::vector<TrunkSwitch> trunk_switches(TrunkType type)
{
    if (has_control_channel(type) || trunk_group(type) == TrunkGroup::vhf_uhf)
        return {{"BT", TrunkSetting::status_bit}, {"TD", TrunkSetting::end_code}};
    if (trunk_group(type) == TrunkGroup::edacs)
        return {{"AF", TrunkSetting::status_bit}};
    return {};
}

} // namespace qav
