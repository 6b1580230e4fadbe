/*
 * Builds a programming whose values follow from bank, row and channel number, so the same table
 * results every time and a value that lands in the wrong place is likely to show. full_table walks
 * through the banks, taking channels from varied_channel and trunking data from fill_trunk_bank.
 * Texts contain commas, quotes, outer spaces and an accented letter, which a file format can
 * easily damage.
 */
#include "support/full_table.h"

#include "tables/frequency.h"

namespace qav::test {
namespace {

QString number(int value)
{
    return QString::number(value);
}

Channel varied_channel(int n)
{
    Channel channel;
    // The flag's own value is the divisor, so flags change at different rates: one with value 8
    // would be 0 for channels 1 to 7 and 1 for 8 to 15. No flag listed here may have the value 0.
    for (const Field flag : {Field::trunk, Field::line_out, Field::delay, Field::spare, Field::beep_alert,
                             Field::lockout, Field::attenuator})
        channel[flag] = number(n / int(flag) % 2);
    channel[Field::number] = number(n);
    channel[Field::frequency] = format_frequency(450 * megahertz + n * 12'500);
    channel[Field::tag] = " Café, no. " + number(n);
    // The remainders keep each value in a fixed range: channel 157 gets tone 2, mode 1 and step 7.
    channel[Field::tone] = number(n % 155);
    channel[Field::mode] = number(n % 4);
    channel[Field::step] = number(n % 10);
    channel[Field::comment] = "Comment " + number(n) + ' ';
    return channel;
}

void fill_trunk_bank(Programming& programming, int bank)
{
    programming.trunk_types[bank] = number(bank + 2);
    // Ids are multiples of 16 and start at 1616 in bank 1; they stay distinct across banks for up
    // to 100 rows.
    for (int row = 0; row < talkgroups_per_bank; ++row)
        programming.tg_table[bank][row] = {number(1600 * bank + 16 * (row + 1)), "Group " + number(row),
                                           number(row % 2), number(row / 2 % 2), "s"};
    for (int list = 0; list < lists_per_bank; ++list) {
        programming.scanlist_names[bank][list] = "List " + number(bank * lists_per_bank + list);
        programming.trunk_settings[bank][TrunkSetting(list)] = number((bank + list) % 2);
    }
    // Neighbouring blocks differ, with values from 0 to 11: bank 2, row 5, block 7 gives 14 % 12 =
    // 2.
    for (int row = 0; row < TrunkConfig::size(); ++row)
        for (int block = 0; block < fleet_map_blocks; ++block)
            programming.trunk_config[bank][row][block] = number((bank + row + block) % 12);
}

} // namespace

Programming full_table()
{
    Programming programming;
    for (int bank = 0; bank < numbanks; ++bank) {
        // Counting starts at 1, so slot 0 is left as constructed, while channel numbers run on
        // from bank to bank.
        for (int index = 1; index <= file_chans_per_bank; ++index)
            programming.channels[bank][index] = varied_channel(bank * file_chans_per_bank + index);
        fill_trunk_bank(programming, bank);
        programming.bank_names[bank] = "Town, \"" + number(bank) + '"';
        programming.prio_channels[bank] = channel_number(bank, 7);
        // Two different patterns, alternating here and in runs of five below, so that swapped
        // lists would be noticed.
        programming.scan_banks_on[bank] = bank % 2;
        programming.search_banks_on[bank] = bank / 5;
        programming.search_ranges[bank] = {format_frequency((108 + bank) * megahertz), "0137.0000", "1", "2",
                                           "Range " + number(bank)};
    }
    for (int index = 0; index < programming.fips_codes.size(); ++index)
        programming.fips_codes[index] = number(106'001 + index);
    return programming;
}

} // namespace qav::test
