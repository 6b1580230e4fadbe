/*
 * Copies, moves or swaps channels and banks. Runs of channels and the channels of a whole bank go
 * through one routine, which knows positions only and is handed a function that turns a position
 * into a channel. The other tables of a bank are rearranged entry by entry. Whether runs fit is a
 * separate check, which the caller has to make first.
 */
#include "tools/memory_manager.h"

#include <functional>
#include <vector>

namespace qav {
namespace {

/// A channel's number field stays with its place.
void put(Channel& place, const Channel& channel)
{
    place.copy_data(channel);
    place[Field::comment] = channel[Field::comment];
}

/// `place` gives the channel at a position.
void rearrange_runs(Rearrangement how, const std::function<Channel&(int)>& place, const ChannelRuns& runs)
{
    const auto covers = [&](int first, int position) {
        return position >= first && position < first + runs.count;
    };
    // Everything is copied out before anything is written, as the runs may overlap. Swapping 1..4
    // with 3..6 carries 1 to 4, displaces 5 and 6 and frees 1 and 2, so the channels end up as 5,
    // 6, 1, 2, 3, 4.
    std::vector<Channel> carried;
    std::vector<Channel> displaced;
    std::vector<int> freed;
    for (int i = 0; i < runs.count; ++i) {
        carried.push_back(place(runs.from + i));
        if (!covers(runs.from, runs.to + i))
            displaced.push_back(place(runs.to + i));
        if (!covers(runs.to, runs.from + i))
            freed.push_back(runs.from + i);
    }

    for (int i = 0; i < runs.count; ++i)
        put(place(runs.to + i), carried[i]);
    if (how == Rearrangement::copy)
        return;
    // Runs of equal length displace as many channels as they free places, so the two lists match
    // index by index.
    for (std::size_t i = 0; i < freed.size(); ++i)
        put(place(freed[i]), how == Rearrangement::swap ? displaced[i] : Channel::blank("Empty", " "));
}

void rearrange_bank_channels(Programming& programming, Rearrangement how, int from, int to)
{
    // All that a memory file has room for belongs to the bank, not only what this scanner takes.
    constexpr int size = file_chans_per_bank;
    // Positions count from 0 through all banks, and the + 1 skips row 0, which stays untouched.
    const auto place = [&](int position) -> Channel& {
        return programming.channels[position / size][position % size + 1];
    };
    rearrange_runs(how, place, {from * size, to * size, size});
}

} // namespace

bool runs_fit(const ChannelRuns& runs, bool across_banks)
{
    // A run inside the dummy bank fits, but one that starts in the last user bank and ends in the
    // dummy bank does not.
    const auto fits = [&](int first) {
        const int last = first + runs.count - 1;
        if (first < 1 || bank_of(last) > dummy_bank)
            return false;
        return bank_of(first) == bank_of(last) || (across_banks && last <= scanner_channels);
    };
    return runs.count > 0 && fits(runs.from) && fits(runs.to);
}

void rearrange_channels(Programming& programming, Rearrangement how, const ChannelRuns& runs)
{
    rearrange_runs(
        how, [&](int number) -> Channel& { return programming.channel(number); }, runs);
}

void rearrange_banks(Programming& programming, Rearrangement how, int from, int to, const BankData& data)
{
    if (from == to)
        return;
    if (data.frequencies)
        rearrange_bank_channels(programming, how, from, to);
    if (data.bank_tag)
        rearrange(how, programming.bank_names[from], programming.bank_names[to],
                  Programming().bank_names[from]);
    // Talkgroups and scan list names go together, so that each name stays with its list.
    if (data.trunk_ids) {
        rearrange(how, programming.tg_table[from], programming.tg_table[to]);
        rearrange(how, programming.scanlist_names[from], programming.scanlist_names[to]);
    }
    if (data.trunk_settings) {
        rearrange(how, programming.trunk_types[from], programming.trunk_types[to],
                  trunk_type_code(TrunkType::unknown));
        rearrange(how, programming.trunk_settings[from], programming.trunk_settings[to]);
        rearrange(how, programming.trunk_config[from], programming.trunk_config[to]);
    }
}

} // namespace qav
