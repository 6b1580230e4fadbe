#pragma once

#include "platform/cell_grid.h"

// Both work from the current cell downwards, so a selection made upwards fills nothing.
namespace qav {

/// Copies the first selected row into the others.
void fill_down(CellGrid& grid);

/// In the Tag column, counts on from the number that the first tag ends in: "Fire 9", "Fire 10".
void fill_series(CellGrid& grid);

} // namespace qav
