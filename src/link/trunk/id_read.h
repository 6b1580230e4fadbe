#pragma once

#include "link/transfer.h"

namespace qav {

/// Reads the talkgroup IDs of the selected banks. The table is touched only at the end, and not at all
/// if the read is stopped or brings nothing.
bool read_talkgroups(Transfer& transfer);

} // namespace qav
