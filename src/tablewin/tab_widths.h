#pragma once

#include "platform/program_folder.h"
#include "platform/result.h"
#include "tables/table.h"
#include "tablewin/columns.h"

#include <optional>

namespace qav {

/// The widths of columns 1..`data_cols`, in twips.
using TabWidths = Table<int, data_cols + 1>;

/// Nothing if there is no width file. Columns that the file has no line for are as wide as its last.
std::optional<TabWidths> read_tab_widths(const ProgramFolder& folder);
Status write_tab_widths(const ProgramFolder& folder, const TabWidths& widths);

} // namespace qav
