/*
 * Supplies band plans, whose rows give a mode and step from a start frequency upwards, and finds
 * the row for a frequency. Five plans are fixed; the custom one is built from channel rows of the
 * programming at each call, so it follows edits. A setting number picks the plan, by one mapping
 * for typed frequencies and another for the check, and bandplan_row can then search the result.
 */
#include "tables/bandplans.h"

#include "tables/codes.h"

namespace qav {

Bandplan bandplan_a()
{
    return {
        {"25", "AM", "5.0"},   {"28", "FM", "5.0"},   {"108", "AM", "12.5"},  {"137", "FM", "5.0"},
        {"162", "FM", "12.5"}, {"225", "AM", "12.5"}, {"400", "NFM", "12.5"},
    };
}

Bandplan bandplan_b()
{
    return {
        {"25", "AM", "5.0"},   {"28", "FM", "10.0"},   {"70", "FM", "12.5"},  {"88", "WFM", "100.0"},
        {"108", "AM", "12.5"}, {"137", "FM", "5.0"},   {"148", "FM", "12.5"}, {"174", "WFM", "100.0"},
        {"225", "AM", "50.0"}, {"400", "NFM", "12.5"},
    };
}

Bandplan bandplan_c()
{
    return {
        {"25", "FM", "5.0"},     {"30", "FM", "12.5"},    {"80", "FM", "10.0"},    {"83", "FM", "12.5"},
        {"87.3", "WFM", "50.0"}, {"108", "AM", "12.5"},   {"137", "FM", "5.0"},    {"138", "FM", "12.5"},
        {"158", "FM", "10.0"},   {"160.6", "FM", "12.5"}, {"162.6", "FM", "10.0"}, {"174", "WFM", "50.0"},
        {"216", "FM", "5.0"},    {"225", "AM", "50.0"},   {"400", "FM", "12.5"},   {"440", "FM", "6.25"},
        {"466", "FM", "10.0"},   {"470", "FM", "12.5"},
    };
}

Bandplan bandplan_d()
{
    return {
        {"25", "FM", "5.0"},   {"30", "FM", "6.25"},  {"80", "FM", "12.5"},  {"87.3", "WFM", "50.0"},
        {"108", "AM", "12.5"}, {"137", "FM", "5.0"},  {"138", "FM", "12.5"}, {"174", "WFM", "50.0"},
        {"216", "FM", "5.0"},  {"225", "AM", "50.0"}, {"400", "FM", "12.5"}, {"406", "FM", "6.25"},
        {"806", "FM", "12.5"},
    };
}

Bandplan bandplan_e()
{
    return {
        {"25", "FM", "5.0"},        {"50", "FM", "12.5"},     {"84.015", "FM", "20.0"},
        {"87.3", "WFM", "50.0"},    {"108", "AM", "12.5"},    {"137", "FM", "12.5"},
        {"146", "FM", "10.0"},      {"156", "FM", "12.5"},    {"157.43", "FM", "10.0"},
        {"160.6", "FM", "12.5"},    {"162.3", "FM", "10.0"},  {"174", "WFM", "50.0"},
        {"216", "FM", "5.0"},       {"225", "AM", "50.0"},    {"400", "FM", "12.5"},
        {"440.0062", "FM", "6.25"}, {"450.01", "FM", "10.0"}, {"470", "FM", "12.5"},
    };
}

Bandplan bandplan_custom(const Programming& programming)
{
    Bandplan plan;
    for (int index = 0; index < file_chans_per_bank; ++index) {
        const Channel& row = programming.channels[bandplan_bank][index];
        const QString step = step_text(row[bandplan_step_code]);
        // Codes "7" (Auto) and "9" (20.0) are listed steps, but not for a plan; such a row stays,
        // with an empty step.
        const bool allowed = step != "Auto" && step != "20.0";
        // in_use tests the frequency field, which is also bandplan_start, so rows without a
        // positive start are left out.
        if (row.in_use())
            plan.push_back({row[bandplan_start], mode_text(row[bandplan_mode]), allowed ? step : QString()});
    }
    return plan;
}

Bandplan entry_bandplan(int cfg_bandplan, const Programming& programming)
{
    switch (cfg_bandplan) {
    case 1: return bandplan_a();
    case 2: return bandplan_custom(programming);
    case 3: return bandplan_c();
    case 4: return bandplan_d();
    case 5: return bandplan_e();
    default: return {};
    }
}

Bandplan check_bandplan(int cfg_bandplan, const Programming& programming)
{
    // Setting 3 selects bandplan_b here but bandplan_c for entry; 4 and 5 give no rows, while 1
    // and 2 agree with entry_bandplan.
    if (cfg_bandplan == 3)
        return bandplan_b();
    return cfg_bandplan < 3 ? entry_bandplan(cfg_bandplan, programming) : Bandplan();
}

std::optional<BandplanRow> bandplan_row(const Bandplan& plan, Hertz frequency)
{
    std::optional<BandplanRow> found;
    Hertz found_start = 0;
    for (const BandplanRow& row : plan) {
        const Hertz start = to_hertz(row.start);
        // Rows may come in any order, as the user's can, so the search runs through the whole
        // plan. In bandplan_a, 150 MHz passes 25, 28 and 108 and ends with 137, FM at 5.0; 20 MHz
        // finds nothing. The highest row has no upper end.
        if (start <= frequency && start > found_start) {
            found = row;
            found_start = start;
        }
    }
    return found;
}

} // namespace qav
