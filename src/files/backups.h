#pragma once

#include "platform/messages.h"
#include "startup/settings.h"
#include "tables/document.h"

#include <QDateTime>

namespace qav {

/// The automatic backup: a memory file every so many minutes, which does not count as saving.
class Backups {
public:
    Backups(Document& document, const Settings& settings, Messages& messages)
        : document_(document), settings_(settings), messages_(messages)
    {
    }

    void minute_passed(const QDateTime& now);

private:
    Document& document_;
    const Settings& settings_;
    Messages& messages_;
    int backup_minutes_ = 0;
    bool failure_told_ = false;
};

} // namespace qav
