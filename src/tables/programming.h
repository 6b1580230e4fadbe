#pragma once

#include "tables/channel.h"
#include "tables/table.h"
#include "tables/trunk_tables.h"

namespace qav {

/// The scanner has banks 0..9, lettered A..J, of channels 1..50.
constexpr int numbanks = 10;
constexpr int chans_per_bank = 50;
constexpr int scanner_channels = numbanks * chans_per_bank;
/// A memory file has room for more channels than this scanner.
constexpr int file_chans_per_bank = 100;

constexpr int dummy_bank = 10;    ///< temporary storage: shown, but never saved or sent
constexpr int edge_bank = 11;     ///< hidden
constexpr int bandplan_bank = 12; ///< hidden: the custom band plan, see bandplans.h

constexpr QChar bank_letter(int bank)
{
    return QChar(u'A' + bank);
}

/// The number that users and the scanner know a channel by: 1..500, and 501..550 in the dummy bank.
constexpr int channel_number(int bank, int channel)
{
    return bank * chans_per_bank + channel;
}

constexpr int bank_of(int number)
{
    return (number - 1) / chans_per_bank;
}

constexpr int channel_in_bank(int number)
{
    return (number - 1) % chans_per_bank + 1;
}

using Bank = Table<Channel, 112>;

constexpr int fips_code_length = 6;

struct SearchRange {
    QString start; ///< MHz
    QString end;
    QString mode; ///< a position in the range editor's list, not a channel's mode code
    QString step; ///< likewise
    QString tag;

    bool operator==(const SearchRange&) const = default;
};

/// All that the program knows of a scanner's memory. The first index of a table is the bank.
struct Programming {
    /// Empty, with the names and priority channels that a first start shows.
    Programming();

    Table<Bank, 13> channels;
    Table<QString, 12> bank_names;
    Table<int, 11> prio_channels;
    Table<int, numbanks> scan_banks_on;
    Table<int, numbanks> search_banks_on;
    Table<SearchRange, 10> search_ranges;
    Table<QString, 16> fips_codes;

    Table<QString, 11> trunk_types;
    Table<TrunkSettings, 11> trunk_settings;
    Table<TrunkConfig, 11> trunk_config;
    Table<Talkgroups, 11> tg_table;
    Table<Table<QString, lists_per_bank + 1>, 11> scanlist_names;

    /// By its `channel_number`.
    Channel& channel(int number) { return channels[bank_of(number)][channel_in_bank(number)]; }
    const Channel& channel(int number) const { return channels[bank_of(number)][channel_in_bank(number)]; }

    bool operator==(const Programming&) const = default;
};

/// Whether one of channels 1..50 of a bank 0..10 has a frequency.
bool bank_used(const Programming& programming, int bank);

/// A channel as `clear_bank` leaves it.
Channel emptied_channel();
/// Empties channels 0..50 of a bank, comments included.
void clear_bank(Programming& programming, int bank);

/// "Bank 1 List 1" for the first list of the first bank.
QString default_list_name(int bank, int list);

void reset_prio_channels(Programming& programming);

/// Whether the two agree in all that a memory file keeps; the dummy bank and lists do not count.
bool same_saved_data(const Programming& a, const Programming& b);

} // namespace qav
