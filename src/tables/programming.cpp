/*
 * Sets up an empty programming and answers questions about it: whether a bank is in use, and
 * whether two copies agree in what a memory file keeps. That comparison takes banks 0 to 9 one by
 * one, then the tables that are not split up by bank, and stops at the first difference. Clearing
 * a bank writes blank channels that in_use reads as unused.
 */
#include "tables/programming.h"

#include <algorithm>

namespace qav {
namespace {

// Leaves out the slots past count, such as the extra one in scanlist_names. Both tables need at
// least count items, as nothing here checks the iterators.
bool same_first(const auto& a, const auto& b, int count)
{
    return std::equal(a.begin(), a.begin() + count, b.begin());
}

bool same_saved_bank(const Programming& a, const Programming& b, int bank)
{
    return a.channels[bank] == b.channels[bank] && a.prio_channels[bank] == b.prio_channels[bank] &&
           a.trunk_types[bank] == b.trunk_types[bank] && a.trunk_settings[bank] == b.trunk_settings[bank] &&
           a.trunk_config[bank] == b.trunk_config[bank] &&
           same_first(a.tg_table[bank], b.tg_table[bank], talkgroups_per_bank) &&
           same_first(a.scanlist_names[bank], b.scanlist_names[bank], lists_per_bank);
}

} // namespace

Programming::Programming()
{
    for (int bank = 0; bank < numbanks; ++bank) {
        bank_names[bank] = QString("Bank: %1").arg(bank + 1);
        for (int list = 0; list < lists_per_bank; ++list)
            scanlist_names[bank][list] = default_list_name(bank, list);
    }
    bank_names[dummy_bank] = "Dummy";
    bank_names[edge_bank] = "Search";
    reset_prio_channels(*this);
}

bool bank_used(const Programming& programming, int bank)
{
    if (bank < 0 || bank > dummy_bank)
        return false;
    // Slot 0 is skipped, as channels are numbered from 1.
    const auto first = programming.channels[bank].begin() + 1;
    return std::any_of(first, first + chans_per_bank,
                       [](const Channel& channel) { return channel.in_use(); });
}

Channel emptied_channel()
{
    Channel empty = Channel::blank("Empty", " ");
    // Channel::blank clears the number, so its space has to be set afterwards.
    empty[Field::number] = " ";
    return empty;
}

void clear_bank(Programming& programming, int bank)
{
    std::fill_n(programming.channels[bank].begin(), chans_per_bank + 1, emptied_channel());
}

QString default_list_name(int bank, int list)
{
    return QString("Bank %1 List %2").arg(bank + 1).arg(list + 1);
}

void reset_prio_channels(Programming& programming)
{
    // These numbers count 100 channels per bank, as the file does, not 50 as channel_number does:
    // bank 0 gets 1 and bank 1 gets 101.
    for (int bank = 0; bank < numbanks; ++bank)
        programming.prio_channels[bank] = bank * file_chans_per_bank + 1;
}

bool same_saved_data(const Programming& a, const Programming& b)
{
    for (int bank = 0; bank < numbanks; ++bank)
        if (!same_saved_bank(a, b, bank))
            return false;
    return a.bank_names == b.bank_names && a.scan_banks_on == b.scan_banks_on &&
           a.search_banks_on == b.search_banks_on && a.search_ranges == b.search_ranges &&
           a.fips_codes == b.fips_codes;
}

} // namespace qav
