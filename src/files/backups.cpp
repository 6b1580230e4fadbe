#include "files/backups.h"

#include "files/memory_file.h"

#include <QDir>

namespace qav {

void Backups::minute_passed(const QDateTime& now)
{
    if (settings_.cfg_backena == 0 || ++backup_minutes_ < settings_.cfg_backupdelay)
        return;
    backup_minutes_ = 0;

    // Only the last level is created: a folder on a drive that is not mounted must fail, not reappear.
    const QDir back_dir(settings_.back_dir);
    back_dir.mkdir("backup");
    const QString path =
        back_dir.filePath("backup/" + now.toString("MM-dd-yyyy_HH_mm_ss") + " membackup.mem");
    const Status status = save_memfile(path, document_.read(), settings_.cfg_savenames != 0);
    if (!status && !std::exchange(failure_told_, true))
        messages_.check_written(status);
}

} // namespace qav
