#pragma once

#include "directory/window/selection.h"
#include "platform/messages.h"
#include "tables/bandplans.h"

namespace qav {

/// What every import begins with, whatever the scanner model: puts the name of what is listed into the
/// options, and ticks a system's only site. False, after a message, if there is nothing to import.
bool prepare_import(ImportSelection& selection, Messages& messages);

/// Whether a scanner of that model code keeps its memory in tables like ours.
constexpr bool imports_into_tables(int modelnumber)
{
    return modelnumber == 250 || modelnumber == 433;
}

/// Writes a prepared selection into its target bank. Channels get their modes from the plan for typed
/// frequencies.
void import_into_tables(const ImportSelection& selection, Programming& programming, const Bandplan& plan,
                        Messages& messages);

} // namespace qav
