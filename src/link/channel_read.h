#pragma once

#include "link/transfer.h"

namespace qav {

/// Reads the selected channels into the table, after emptying whole banks unless the user merges.
bool read_channels(Transfer& transfer);

} // namespace qav
