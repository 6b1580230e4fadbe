#pragma once

#include "platform/port.h"
#include "startup/run_state.h"
#include "startup/settings.h"

namespace qav {

/// Makes the scanner select a channel, if it is one of 1..999. The port is open for that one command only,
/// and no reply is awaited; a port that is busy or absent is passed over in silence, since this runs at every
/// move of the cursor.
void direct_tune(int channel_number, Ports& ports, const Settings& settings, const RunState& run_state);

} // namespace qav
