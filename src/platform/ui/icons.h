#pragma once

#include <QIcon>

namespace qav {

/// icons/<name>.svg, drawn in the text colour of whatever palette is in force.
QIcon themed_icon(const QString& name);

/// The program's own icon, in colour.
QIcon program_icon();

} // namespace qav
