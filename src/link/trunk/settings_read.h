#pragma once

#include "link/transfer.h"

namespace qav {

/// Reads what the selected banks' types call for: settings, base configurations, fleet maps. A cell whose
/// reply is missing or refused keeps its value.
bool read_trunk_settings(Transfer& transfer);

} // namespace qav
