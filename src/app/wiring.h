#pragma once

#include "app/workspace.h"

// Each function gives one family of the main window's commands their windows.
namespace qav {

void wire_manual(Workspace& app);
void wire_files(Workspace& app);
void wire_imports(Workspace& app);
void wire_directory_import(Workspace& app);
void wire_link(Workspace& app);
void wire_setup(Workspace& app);
void wire_scanner_settings(Workspace& app);
void wire_virtual_control(Workspace& app);
void wire_trunk_editors(Workspace& app);
void wire_memory_manager(Workspace& app);
void wire_table_tools(Workspace& app);

} // namespace qav
