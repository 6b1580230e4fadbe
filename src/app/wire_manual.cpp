/*
 * Finds the user manual in one of three folders and opens it in the desktop's viewer, or tells the
 * user why it could not.
 */
#include "app/wiring.h"

#include "platform/ui/open_document.h"

#include <QCoreApplication>
#include <QDir>

namespace qav {
namespace {

constexpr auto manual_name = "Manual/qav898t.pdf";

/// The first of its places where the manual is; else the first place, for the message.
QString manual_path(const ProgramFolder& program_folder)
{
    const QString executable_folder = QCoreApplication::applicationDirPath();
    // The order matters: a manual in the program folder is taken before one beside the executable
    // or in the installed data.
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
        // Keeps its own copy of the path, so it can still be called once the command's handler has
        // returned.
        const auto complain = [&app, path](const QString& reason) {
            const QString file = QDir::toNativeSeparators(path);
            app.platform.messages.tell("The user manual could not be opened.\n" + file + ": " + reason,
                                       "Error", Icon::warning);
        };
        // manual_path returns a path even when it has found no file, hence this second test. It
        // also gives a missing file and a missing viewer a reason each.
        if (QFile::exists(path))
            open_document(path, app.window, [complain] { complain("No PDF viewer was found"); });
        else
            complain("No such file");
    });
}

} // namespace qav
