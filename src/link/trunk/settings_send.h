#pragma once

#include "link/transfer.h"
#include "link/trunk/tally.h"

namespace qav {

/// Sends the type of each selected bank that has one, with all that belongs to that type.
bool send_trunk_settings(Transfer& transfer, Tally& tally);

} // namespace qav
