#pragma once

#include "startup/settings.h"
#include "tables/programming.h"

namespace qav {

/// Makes the used channels of all banks, the dummy bank included, fit to be saved and sent: frequencies
/// within the coverage, on a raster and in the form "0146.5200", and a code in every empty field.
void check_table_data(Programming& programming, const Settings& settings);

/// Resets the mode and step of the used channels from the band plan: of one bank, or of the scanner's ten.
void check_bandplan_bank(Programming& programming, const Settings& settings, int bank);
void check_bandplan_all(Programming& programming, const Settings& settings);

} // namespace qav
