/*
 * Goes through the used channels of a bank and changes them in place, in two ways.
 * check_table_data rewrites the frequency and fills only empty fields, so codes already entered
 * survive. The band plan checks overwrite mode and step but leave the frequency alone.
 */
#include "tools/table_checks.h"

#include "tables/bandplans.h"
#include "tables/codes.h"
#include "tools/frequency_rules.h"

namespace qav {
namespace {

// Channel numbers start at 1. The action gets the channel itself, not a copy, and may change it.
void for_used_channels(Bank& bank, const auto& action)
{
    for (int number = 1; number <= chans_per_bank; ++number)
        if (bank[number].in_use())
            action(bank[number]);
}

Hertz checked_frequency(const QString& text)
{
    // The integer division drops what is below 100 Hz: 146520050 becomes 146520000.
    const Hertz frequency = clamp_to_coverage(to_hertz(text) / 100 * 100); // four decimals
    const bool tunable = is_625_point(frequency) || on_625_raster(frequency) || on_common_raster(frequency) ||
                         is_vhf_75_channel(frequency);
    return tunable ? frequency : cut_to_5_khz(frequency);
}

void check_channel(Channel& channel, const Bandplan& plan)
{
    const auto fill_in = [&channel](Field field, const QString& code) {
        if (channel[field].trimmed().isEmpty())
            channel[field] = code;
    };
    const Hertz frequency = checked_frequency(channel[Field::frequency]);
    channel[Field::frequency] = format_frequency(frequency);
    for (const Field field : {Field::trunk, Field::line_out, Field::delay, Field::beep_alert, Field::tone,
                              Field::lockout, Field::attenuator})
        fill_in(field, "0");

    // Looked up with the corrected frequency. Without a matching row a default one stands in, and
    // a mode or step that has no code becomes FM or Auto. Both fallbacks are evaluated even when
    // not needed, so the code tables must contain them.
    const BandplanRow row = bandplan_row(plan, frequency).value_or(BandplanRow());
    fill_in(Field::mode, mode_code(row.mode).value_or(*mode_code(u"FM")));
    fill_in(Field::step, step_code(row.step).value_or(*step_code(u"Auto")));
}

} // namespace

void check_table_data(Programming& programming, const Settings& settings)
{
    const Bandplan plan = entry_bandplan(settings.cfg_bandplan, programming);
    for (int bank = 0; bank <= dummy_bank; ++bank)
        for_used_channels(programming.channels[bank],
                          [&](Channel& channel) { check_channel(channel, plan); });
}

void check_bandplan_bank(Programming& programming, const Settings& settings, int bank)
{
    const Bandplan plan = check_bandplan(settings.cfg_bandplan, programming);
    for_used_channels(programming.channels[bank], [&](Channel& channel) {
        // A channel that no row covers keeps its mode and step, and a row's mode or step without a
        // code changes nothing.
        if (const auto row = bandplan_row(plan, to_hertz(channel[Field::frequency]))) {
            channel[Field::mode] = mode_code(row->mode).value_or(channel[Field::mode]);
            channel[Field::step] = step_code(row->step).value_or(channel[Field::step]);
        }
    });
}

void check_bandplan_all(Programming& programming, const Settings& settings)
{
    for (int bank = 0; bank < numbanks; ++bank)
        check_bandplan_bank(programming, settings, bank);
}

} // namespace qav
