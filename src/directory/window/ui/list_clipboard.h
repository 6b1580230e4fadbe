#pragma once

class QTreeWidget;

namespace qav {

struct ListCopy {
    bool with_header = true;
    int first_column = 1; ///< counted from 1; a row's first text is copied in any case
    int last_column = -1; ///< -1 for the list's last
    bool all_rows = true; ///< else the selected ones
};

/// Puts a list on the clipboard as tab-separated lines. False, and the clipboard stays as it is, if the
/// list has no such columns.
bool list_CopyToClip(const QTreeWidget& list, ListCopy what = {});

} // namespace qav
