#pragma once

#include "app/workspace.h"
#include "files/backups.h"

#include <QTimer>

class QSessionManager;

namespace qav {

/// The program from the main window's opening to its close: the start, the backups and the exit.
class Application {
public:
    Application(Platform& platform, const Settings& settings);

    /// Shows the main window, with the last file and the Virtual Control if the settings ask for them.
    void start();

    /// Counts towards the next backup, unless an editor or the Virtual Control is open.
    void minute_passed();

    Workspace& workspace() { return app_; }

private:
    /// The desktop is about to end the program without closing its window.
    void log_out(QSessionManager& desktop);
    bool shut_down();
    void write_settings();

    Workspace app_;
    Backups backups_;
    QTimer minute_timer_;
};

} // namespace qav
