/*
 * Chooses the folder for the program's files and finds names in it whatever their case.
 */
#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qav {
namespace {

QString entry_path(const QDir& folder, const QString& name)
{
    // An exact match wins; the folder is listed only when there is none.
    if (!folder.exists(name))
        for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return folder.filePath(entry);
    // Nothing matches, so the name stays as asked and can serve for a new file.
    return folder.filePath(name);
}

} // namespace

ProgramFolder ProgramFolder::for_executable_in(const QString& folder)
{
    const bool installed = QFileInfo::exists(installed_data_folder(folder) + "/Manual");
    if (!installed && QFileInfo(folder).isWritable())
        return ProgramFolder(folder);

    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/qavmatic";
    QDir().mkpath(own);
    return ProgramFolder(own);
}

QString ProgramFolder::file(const QString& name) const
{
    QString path = path_;
    // Each step is matched inside the folder found before it, so "ports/COM1" can lead to
    // "Ports/com1".
    for (const QString& step : name.split(u'/'))
        path = entry_path(path, step);
    return path;
}

QString installed_data_folder(const QString& folder)
{
    return QDir::cleanPath(folder + "/../share/qavmatic");
}

} // namespace qav
