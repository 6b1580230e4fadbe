/*
 * Numbers the ticked scan lists from 1, so array entry 0 reads "-1"; without ticks the text is
 * empty.
 */
#include "directory/window/import_options.h"

namespace qav {

QString ImportOptions::scan_list_text() const
{
    QString text;
    for (std::size_t list = 0; list < scan_lists.size(); ++list)
        if (scan_lists[list])
            text += u'-' + QString::number(list + 1);
    return text;
}

} // namespace qav
