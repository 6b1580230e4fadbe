#pragma once

#include "link/transfer.h"

namespace qav {

inline constexpr auto type_read_failed = "Reading trunktype failed.";

/// Fills `scanner_trunk_types`, and for a Read the table's types too. Without a scanner it ends quietly.
void read_trunk_types(Transfer& transfer, Direction direction);

} // namespace qav
