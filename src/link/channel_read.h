#pragma once

#include "link/transfer.h"

namespace qav {

/// Reads the selected channels into the table. Unless the user merges, a bank's channels take the place of
/// those in the table, but only those that it has read: a read that ends early leaves the rest as they were.
bool read_channels(Transfer& transfer);

} // namespace qav
