#include "platform/ui/open_document.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qav {

void open_document(const QString& path, QObject& context, const std::function<void()>& on_failure)
{
    const QString launcher = QStandardPaths::findExecutable("xdg-open");
    if (launcher.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            on_failure();
        return;
    }
    // Qt reports success as soon as xdg-open has started, even if that then finds no viewer.
    // No parent: the process may be the viewer itself, which should outlast the program.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, &context, [on_failure](int exit_code) {
        if (exit_code != 0)
            on_failure();
    });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(launcher, {path});
}

} // namespace qav
