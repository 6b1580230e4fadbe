/*
 * Translates trunk type codes into types and setting groups, and talkgroup rows into the labels
 * that users see.
 */
#include "tables/trunk_tables.h"

#include "platform/numbers.h"

namespace qav {

TrunkType trunk_type(QStringView code)
{
    const int number = leading_int(code);
    return number >= 0 && number < std::ssize(trunk_type_names) ? TrunkType(number) : TrunkType::unknown;
}

QString trunk_type_code(TrunkType type)
{
    return QString::number(int(type));
}

TrunkGroup trunk_group(TrunkType type)
{
    using enum TrunkType;
    switch (type) {
    case unknown: return TrunkGroup::none;
    case motorola_uhf:
    case motorola_vhf: return TrunkGroup::vhf_uhf;
    case edacs_wide:
    case edacs_narrow:
    case edacs_sct: return TrunkGroup::edacs;
    case ltr: return TrunkGroup::ltr;
    // Takes the 800 and 900 MHz systems, type 1 and both rebanded ones.
    default: return TrunkGroup::motorola;
    }
}

QString talkgroup_label(int row)
{
    const int slot = row % slots_per_list;
    // Row 13 is slot 3 of list 1 and gives "B-3"; row 10 is slot 0 and gives "B-10".
    return QString("%1-%2").arg(QChar(u'A' + row / slots_per_list)).arg(slot == 0 ? slots_per_list : slot);
}

} // namespace qav
