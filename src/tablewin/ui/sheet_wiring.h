#pragma once

#include "platform/platform.h"
#include "tablewin/sheet_commands.h"
#include "tablewin/ui/command_bars.h"

class QAbstractScrollArea;

namespace qav {

/// Gives the Edit and Options commands that need no other window their handlers.
void wire_sheet_commands(CommandBars& bars, Sheet& sheet, SheetCommands& commands, Platform& platform);

/// The right mouse button's menu. Each entry runs a command of the menu bar.
void add_popup_menu(QAbstractScrollArea& grid, CommandBars& bars);

} // namespace qav
