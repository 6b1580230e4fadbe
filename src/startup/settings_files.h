#pragma once

#include "platform/program_folder.h"
#include "platform/result.h"
#include "startup/settings.h"

// setup.ini, com898.ini and the folders in the registry. A missing file or key leaves the default.
namespace qav {

/// All three, with their clamps. The error is the message for a port that cannot exist.
Result<Settings> load_settings(const ProgramFolder& folder);

Status write_setup_ini(const ProgramFolder& folder, const Settings& settings);
/// The port goes in as it was typed, fraction and all; the reader rounds it.
Status write_com_ini(const ProgramFolder& folder, double port, const Settings& settings);
void write_folders(const Settings& settings);

/// Sets the pauses between commands to those for a USB adapter, or to those of a first start.
void reset_delays(Settings& settings, bool usb);

} // namespace qav
