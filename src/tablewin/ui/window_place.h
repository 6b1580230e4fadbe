#pragma once

#include "platform/program_folder.h"
#include "platform/result.h"

class QWidget;

// window.dat: the main window's left, top, width and height in twips, and its state.
namespace qav {

/// Maximises the window if there is no such file, and leaves it where it is if the saved place is on no
/// screen.
void read_window_dat(const ProgramFolder& folder, QWidget& window);
Status write_window_dat(const ProgramFolder& folder, const QWidget& window);

} // namespace qav
