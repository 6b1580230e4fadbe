/*
 * Has the user name a file to write and confirm before an existing one is replaced.
 */
#include "platform/file_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace qav {

bool may_write_over(Messages& messages, const QString& path)
{
    const QString question = QDir::toNativeSeparators(path) + " already exists.\nDo you want to replace it?";
    return !QFileInfo::exists(path) ||
           messages.ask(question, Buttons::yes_no, "Save As", Icon::warning) == Answer::yes;
}

std::optional<QString> choose_save_path(FileDialogs& dialogs, Messages& messages, const FileRequest& request,
                                        const QString& ending)
{
    // A "no" to replacing opens the dialog again; only a cancel ends the loop without a path.
    while (auto path = dialogs.choose_to_save(request)) {
        if (!path->endsWith(ending, Qt::CaseInsensitive))
            *path += ending;
        if (may_write_over(messages, *path))
            return path;
    }
    return std::nullopt;
}

} // namespace qav
