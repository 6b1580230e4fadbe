/*
 * Turns the rows of a tree list into tab-separated text and puts it on the clipboard.
 */
#include "directory/window/ui/list_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTreeWidget>

namespace qav {

bool list_CopyToClip(const QTreeWidget& list, ListCopy what)
{
    const int last = what.last_column == -1 ? list.columnCount() : what.last_column;
    if (what.first_column < 1 || last > list.columnCount())
        return false;

    QString text;
    if (what.with_header) {
        for (int column = what.first_column; column <= last; ++column)
            text += list.headerItem()->text(column - 1) + u'\t';
        text += "\r\n";
    }
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem& item = *list.topLevelItem(row);
        if (!what.all_rows && !item.isSelected())
            continue;
        text += item.text(0);
        // With columns 1 to 3, the header gives texts 0, 1 and 2, and a row gives text 0 above and
        // texts 1 and 2 here, as `column` already counts one ahead.
        for (int column = what.first_column; column < last; ++column)
            text += u'\t' + item.text(column);
        text += "\r\n";
    }
    QGuiApplication::clipboard()->setText(text);
    return true;
}

} // namespace qav
