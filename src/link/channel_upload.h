#pragma once

#include "link/transfer.h"

namespace qav {

/// Writes the selected channels into the scanner, after asking. An empty channel clears the scanner's.
bool send_channels(Transfer& transfer);

/// Whether a bank's trunk type is to be set before its data is sent; the status says so if it is.
bool announce_type_change(Transfer& transfer, int bank);

} // namespace qav
