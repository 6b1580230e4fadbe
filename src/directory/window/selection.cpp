/*
 * Answers questions about a selection from its own data without changing it. The band follows from
 * the first base alone: 155 gives VHF, 406.1 gives UHF and 851 gives none.
 */
#include "directory/window/selection.h"

#include "platform/numbers.h"

namespace qav {

Band TrunkInfo::band() const
{
    const double base = leading_number(band_plan_entry(0).base);
    if (base < 136 || base >= 800)
        return Band::none;
    return base < 200 ? Band::vhf : Band::uhf;
}

BandPlanEntry TrunkInfo::band_plan_entry(int index) const
{
    // The index may be negative or past the end.
    return index >= 0 && index < std::ssize(band_plan) ? band_plan[index] : BandPlanEntry{};
}

bool ImportSelection::site_rebanded() const
{
    return std::ranges::any_of(sites, &ListedSite::rebanded);
}

QString position_text(const Position& position)
{
    return number_text(position.lat) + u',' + number_text(position.lon) + u',' + number_text(position.range);
}

} // namespace qav
