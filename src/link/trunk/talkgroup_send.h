#pragma once

#include "link/transfer.h"
#include "link/trunk/tally.h"

namespace qav {

/// Writes the talkgroups of the selected banks, and deletes their empty slots if the settings say so.
bool send_talkgroups(Transfer& transfer, Tally& tally);

} // namespace qav
