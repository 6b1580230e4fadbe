#pragma once

#include "link/transfer.h"

namespace qav {

/// Opens the port, brings the scanner to a known state, and keeps its `scanner_id`, also in version.ini.
void start_conversation(Transfer& transfer);

/// Whether a BC898 answers. If not, and the user has not stopped it, shows `complaint`.
bool detect_scanner(Transfer& transfer, const QString& complaint);

} // namespace qav
