/*
 * Switches on the new-channel defaults of five columns and sets delay to choice 1.
 */
#include "startup/settings.h"

namespace qav {

Settings::Settings()
{
    using enum DefaultColumn;
    for (const DefaultColumn column : {trunk, delay, beep_alert, lockout, attenuator})
        defdata_use[column] = 1;
    defdata_values[delay] = 1;
}

} // namespace qav
