/*
 * Turns a typed frequency into a tunable one with the mode and step that go with it, and lists the
 * texts that new channels start with. `enter_frequency` clamps the value first and then follows
 * the rules with or without a scanner. Both cut an untunable value to 5 kHz if `cfg_round` is 0,
 * or let the plan round it if that is 1; other values of the setting do neither.
 */
#include "tablewin/frequency_entry.h"

#include "platform/numbers.h"
#include "tables/codes.h"
#include "tools/frequency_rules.h"

namespace qav {
namespace {

/// Looks the frequency up in the plan and, if `round`, moves it onto the band's step.
FrequencyEntry apply_bandplan(Hertz frequency, const Bandplan& plan, bool round)
{
    const auto band = bandplan_row(plan, frequency);
    // A step of 0 stands for a frequency outside the plan and turns the rounding off. The band is
    // returned whether or not anything was rounded.
    const Hertz bandplan_step = band ? round_half_even(leading_number(band->step) * kilohertz) : 0;
    return {round && bandplan_step > 0 ? round_to_step(frequency, bandplan_step) : frequency, band};
}

FrequencyEntry without_scanner(Hertz frequency, bool on_fine_raster, const Bandplan& plan,
                               const Settings& settings)
{
    // Such a point skips the plan, so it is not rounded and brings no band. `with_scanner`
    // differs: there it goes through the plan and gets its own step on top.
    if (is_625_point(frequency))
        return {frequency, std::nullopt, "6.25"};

    const bool tunable = on_fine_raster || on_common_raster(frequency) || is_vhf_75_channel(frequency);
    const Hertz kept = settings.cfg_round == 0 && !tunable ? cut_to_5_khz(frequency) : frequency;
    // Inside the VHF window the band still supplies mode and step, but the frequency is not moved.
    FrequencyEntry entry = apply_bandplan(kept, plan, settings.cfg_round == 1 && !in_vhf_window(kept));
    if (settings.cfg_option11 == 1 && is_vhf_75_channel(frequency))
        entry.own_step = "7.5";
    return entry;
}

FrequencyEntry with_scanner(Hertz frequency, const Bandplan& plan, const Settings& settings)
{
    const bool tunable = on_625_raster(frequency) || on_common_raster(frequency) || is_625_point(frequency);
    const Hertz kept = settings.cfg_round == 0 && !tunable ? cut_to_5_khz(frequency) : frequency;
    // With a `cfg_bandplan` above 4 the plan still supplies mode and step, but it does not round.
    FrequencyEntry entry = apply_bandplan(kept, plan, settings.cfg_round == 1 && settings.cfg_bandplan <= 4);
    if (is_625_point(frequency))
        entry.own_step = "6.25";
    return entry;
}

} // namespace

FrequencyEntry enter_frequency(Hertz typed, EntryRules rules, const Bandplan& plan, const Settings& settings)
{
    // Comes first, so that the raster tests and the plan see the clamped value.
    const Hertz frequency = clamp_to_coverage(typed);
    if (rules == EntryRules::grid_with_scanner)
        return with_scanner(frequency, plan, settings);
    // The edit bar uses a different raster test from the grid. A frequency that fails it may still
    // pass the other tests and escape the cut.
    const auto on_fine_raster = rules == EntryRules::grid ? on_625_raster : on_125_raster;
    return without_scanner(frequency, on_fine_raster(frequency), plan, settings);
}

std::vector<std::pair<Field, QString>> default_texts(const Settings& settings)
{
    // The tone has a default too, but a new channel never gets it.
    constexpr std::pair<DefaultColumn, Field> defaults[] = {
        {DefaultColumn::trunk, Field::trunk},       {DefaultColumn::delay, Field::delay},
        {DefaultColumn::line_out, Field::line_out}, {DefaultColumn::beep_alert, Field::beep_alert},
        {DefaultColumn::lockout, Field::lockout},   {DefaultColumn::attenuator, Field::attenuator},
    };
    std::vector<std::pair<Field, QString>> texts;
    for (const auto& [column, field] : defaults) {
        // A default is used if its flag in `defdata_use` is 1 and its code has a text; an unknown
        // code leaves that cell out of the list.
        const QString code = QString::number(settings.defdata_values[column]);
        const QString text = field == Field::delay ? delay_text(code) : on_off_text(code);
        if (settings.defdata_use[column] == 1 && !text.isEmpty())
            texts.emplace_back(field, text);
    }
    return texts;
}

} // namespace qav
