/*
 * Picks the ticked site frequencies of an import, up to a cap, and finds the ticked sites by
 * index. The mode is settled first and decides both the filter and the cap; then rows are taken in
 * turn until the cap is reached.
 */
#include "directory/convert/site_frequencies.h"

#include "directory/window/import/listed_rows.h"
#include "tables/frequency.h"

namespace qav::convert {
namespace {

bool is_control_mode(const ImportSelection& selection)
{
    const ImportOptions& options = selection.options;
    const bool any_control =
        std::ranges::any_of(ticked(selection.site_frequencies), &ListedSiteFrequency::is_control);
    return !selection.system.uses_lcn() &&
           (options.primary_control || options.alternate_control || (options.all_control && any_control));
}

} // namespace

PickedFrequencies pick_site_frequencies(const ImportSelection& selection, std::optional<int> site)
{
    // The mode comes from the ticked rows of all sites, even when `site` names a single one.
    PickedFrequencies picked{is_control_mode(selection)};
    const bool take_all = !picked.control_mode || selection.options.all_control;
    const std::size_t limit = picked.control_mode ? 100 : 99;
    for (const auto& row : ticked(selection.site_frequencies)) {
        // Counts only accepted rows, so rows of other sites and those without a frequency use up
        // no room.
        if (picked.frequencies.size() == limit)
            break;
        if (site && row.site != *site)
            continue;
        const QString frequency = format_frequency(row.frequency);
        if (frequency != no_frequency && (take_all || is_wanted_control(row, selection.options)))
            picked.frequencies.push_back({frequency, row.lcn});
    }
    return picked;
}

std::vector<int> ticked_sites(const ImportSelection& selection)
{
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(selection.sites); ++index)
        if (selection.sites[index].checked)
            indices.push_back(index);
    return indices;
}

} // namespace qav::convert
