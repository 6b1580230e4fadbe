#include "app/wiring.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace qav {
namespace {

constexpr auto manual_name = "Manual/qav898t.pdf";

/// The first of its places where the manual is; else the first place, for the message.
QString manual_path(const ProgramFolder& program_folder)
{
    const QString executable_folder = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {program_folder.path(), executable_folder, installed_data_folder(executable_folder)})
        if (const QString path = ProgramFolder(folder).file(manual_name); QFile::exists(path))
            return path;
    return program_folder.file(manual_name);
}

} // namespace

void wire_manual(Workspace& app)
{
    app.window.on(Command::manual, [&app] {
        const QString path = manual_path(app.platform.folder);
        const bool found = QFile::exists(path);
        if (!found || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            app.platform.messages.tell(
                QString("The user manual could not be opened.\n%1: %2")
                    .arg(QDir::toNativeSeparators(path), found ? "No PDF viewer was found" : "No such file"),
                "Error", Icon::warning);
    });
}

} // namespace qav
