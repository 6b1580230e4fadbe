#pragma once

#include "tables/frequency.h"
#include "tables/programming.h"

#include <optional>
#include <vector>

namespace qav {

/// The mode and step, as the grid shows them, from a frequency up to the next row's start.
struct BandplanRow {
    QString start; ///< MHz
    QString mode;
    QString step;
};
using Bandplan = std::vector<BandplanRow>;

Bandplan bandplan_a();
Bandplan bandplan_b();
Bandplan bandplan_c();
Bandplan bandplan_d();
Bandplan bandplan_e();

/// The user's plan lies in rows 0..99 of `bandplan_bank`, in these fields, as a start and two codes.
constexpr Field bandplan_start = Field(1);
constexpr Field bandplan_mode = Field(2);
constexpr Field bandplan_step_code = Field(3);

/// A code that a custom plan cannot hold gives an empty mode or step.
Bandplan bandplan_custom(const Programming& programming);

/// The plan that the setting `cfg_bandplan` selects for typed frequencies, and the one for the band-plan
/// check. "None" is a plan without rows.
Bandplan entry_bandplan(int cfg_bandplan, const Programming& programming);
Bandplan check_bandplan(int cfg_bandplan, const Programming& programming);

/// The row with the greatest start not above the frequency; of equal starts the first.
std::optional<BandplanRow> bandplan_row(const Bandplan& plan, Hertz frequency);

} // namespace qav
