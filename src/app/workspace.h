#pragma once

#include "files/file_commands.h"
#include "platform/platform.h"
#include "startup/run_state.h"
#include "startup/settings.h"
#include "tables/document.h"
#include "tablewin/ui/main_window.h"

#include <QPointer>

namespace qav {

/// All that one run of the program owns, and what the wiring of its commands has in common.
struct Workspace {
    /// Reads the data files of the program folder.
    Workspace(Platform& world, const Settings& loaded);

    /// Wires a command that needs the serial port, which the Virtual Control may be holding.
    void on_port_command(Command command, std::function<void()> handler);

    /// Runs a trunk editor or the communication dialog; no backup is made meanwhile.
    void run_editor(QDialog& dialog);

    /// Shows a modeless child of the main window. It is deleted when it closes, and closed before the
    /// program asks its last question.
    void show_beside(QWidget* side_window);
    /// The same for a window that its caller owns, because it must outlive its closing.
    void show_beside(QWidget& side_window);
    void close_side_windows();

    Platform& platform;
    Settings settings;
    RunState run_state;
    bool editor_open = false;
    /// The Virtual Control, while it runs beside the editor.
    QWidget* vc_running = nullptr;

private:
    Programming programming_;
    QList<QPointer<QWidget>> side_windows_;

public:
    Document document{programming_};
    FileCommands files{document, settings, run_state, platform};
    MainWindow window{document, programming_, settings, run_state, platform};
};

} // namespace qav
