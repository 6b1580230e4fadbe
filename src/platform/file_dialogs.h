#pragma once

#include "platform/messages.h"

#include <optional>

namespace qav {

struct FileRequest {
    QString folder;
    QString filter; ///< pairs of name and pattern: "Bank Files|*.mem|All Files|*.*"
    QString name;   ///< the name to propose
    QString title;  ///< "Open" or "Save As" if there is none
};

/// How rules have the user choose a file. Each call gives nothing if the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    virtual std::optional<QString> choose_to_open(const FileRequest& request) = 0;
    /// Does not ask about overwriting: use `choose_save_path`.
    virtual std::optional<QString> choose_to_save(const FileRequest& request) = 0;
    virtual std::optional<QString> BrowseForFolder(const QString& title, const QString& start) = 0;
};

/// Asks, if there is such a file.
bool may_write_over(Messages& messages, const QString& path);

/// Has the user name a file to write, adds `ending` unless the name has it in any case, and only then
/// asks before replacing a file.
std::optional<QString> choose_save_path(FileDialogs& dialogs, Messages& messages, const FileRequest& request,
                                        const QString& ending);

} // namespace qav
