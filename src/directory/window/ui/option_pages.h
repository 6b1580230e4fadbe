#pragma once

#include "directory/window/import_options.h"

class QWidget;

// The tabs of import options. Each shows the options as they are and changes them as the user does.
namespace qav {

QWidget* alpha_tag_page(ImportOptions& options);
QWidget* trunk_options_page(ImportOptions& options);
/// For scanners that have scan lists for their channels.
QWidget* scan_list_page(ImportOptions& options);

} // namespace qav
