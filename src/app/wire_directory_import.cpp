/*
 * Opens the directory import window, or brings the one in use back to the front.
 */
#include "app/wiring.h"

#include "directory/window/ui/import_window.h"

namespace qav {
namespace {

// Lives as long as the command's handler. The window is replaced when it is no longer in use,
// while the memory passes from one window to the next.
struct DirectoryImport {
    ImportWindowMemory memory;
    std::optional<ImportWindow> window;
};

} // namespace

void wire_directory_import(Workspace& app)
{
    app.window.on(Command::directory_import, [&app, state = std::make_shared<DirectoryImport>()] {
        std::optional<ImportWindow>& window = state->window;
        if (!window || !window->in_use()) {
            app.show_beside(window.emplace(app.document, app.platform, app.settings, state->memory));
        } else if (window->isVisible()) {
            // Clears only the minimised flag, so a maximised window comes back maximised.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
        }
    });
}

} // namespace qav
