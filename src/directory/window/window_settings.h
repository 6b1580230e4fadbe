#pragma once

#include "directory/window/import_options.h"
#include "directory/window/tag_filters.h"

#include <QRect>

namespace qav {

/// What the import window keeps in the registry from one opening to the next. The password is not among it.
struct ImportWindowSettings {
    QRect place; ///< in twips
    QString user;
    int country = 1;
    ImportOptions options; ///< only the check boxes are kept
    bool debug = false;

    /// A place that would lie outside a screen of that size, in twips, gives way to the default.
    static ImportWindowSettings read(QSize screen);
    void write(const TagFilters& tag_filters) const;
};

} // namespace qav
