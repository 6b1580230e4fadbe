#pragma once

#include "link/transfer.h"

// What is read and sent for a bank as a whole.
namespace qav {

void read_priority_channel(Transfer& transfer, int bank);

/// Which banks are scanned and searched.
bool send_active_banks(Transfer& transfer);

/// The closing step of a Read: the priority channels, if channels were read.
bool close_read(Transfer& transfer);
/// The closing step of a Send: bank tags and priority channels, if the settings ask for them. Notes the banks
/// whose tags differ from their names.
bool close_send(Transfer& transfer);

/// Clears the selected bank's channels in the scanner, after asking. The table is not touched.
void delete_bank(Transfer& transfer);

} // namespace qav
