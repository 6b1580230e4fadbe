/*
 * Sorts a run of channels on copies, then writes the result back over the same places of the bank.
 * Both directions share one routine and differ in the sign of the sort key and in what becomes of
 * unused channels. The EDACS question sorts nothing itself: the caller asks it first and stops on
 * true.
 */
#include "tools/channel_sort.h"

#include "tables/frequency.h"

#include <algorithm>
#include <functional>

namespace qav {
namespace {

void sort_range(Bank& bank, int from, int to, bool ascending)
{
    std::vector<Channel> sorted;
    for (int number = from; number <= to; ++number)
        sorted.push_back(bank[number]);

    const auto unused = std::stable_partition(sorted.begin(), sorted.end(), std::mem_fn(&Channel::in_use));
    // Negating the key, instead of reversing the result, keeps equal frequencies in their old
    // order when sorting down.
    std::ranges::stable_sort(sorted.begin(), unused, {}, [ascending](const Channel& channel) {
        return to_hertz(channel[Field::frequency]) * (ascending ? 1 : -1);
    });
    if (ascending)
        std::fill(unused, sorted.end(), Channel::blank("Empty"));

    // copy_data leaves the comment of each place where it is.
    for (const Channel& channel : sorted)
        bank[from++].copy_data(channel);
}

} // namespace

void sort_bank_up(Bank& bank, int from, int to)
{
    sort_range(bank, from, to, true);
}

void sort_bank_down(Bank& bank, int from, int to)
{
    sort_range(bank, from, to, false);
}

bool warn_edacs_sort(const Programming& programming, int bank, Messages& messages)
{
    const TrunkGroup group = trunk_group(trunk_type(programming.trunk_types[bank]));
    if (group != TrunkGroup::edacs && group != TrunkGroup::ltr)
        return false;
    return messages.ask("This bank holds an EDACS or LTR system, whose frequencies must stay in the order of "
                        "the system's channel numbers.\nSort anyway?",
                        Buttons::yes_no, "Warning", Icon::warning) != Answer::yes;
}

} // namespace qav
