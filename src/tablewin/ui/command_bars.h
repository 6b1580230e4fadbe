#pragma once

#include "tablewin/ui/command.h"

#include <QList>

#include <functional>
#include <map>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace qav {

/// The main window's menus and its two toolbars. A command is disabled until it has a handler.
class CommandBars {
public:
    explicit CommandBars(QMainWindow& window);
    Q_DISABLE_COPY_MOVE(CommandBars)

    void on(Command command, std::function<void()> handler);
    void run(Command command) const;

    /// The command's menu entry. Disabling it leaves the toolbar's button as it is.
    QAction& entry(Command command) const { return *entries_.at(command); }
    /// Its first entry is the separator that follows the banks.
    QMenu& view_menu() const { return *view_menu_; }

    void show_toolbars(bool shown);

private:
    struct MenuItem;
    struct ToolButton;

    void add_menus(QMainWindow& window);
    void add_toolbars(QMainWindow& window);
    QMenu* fill(QMenu* menu, const std::vector<MenuItem>& items);
    void add_toolbar(QMainWindow& window, const QString& title, const std::vector<ToolButton>& buttons);
    QAction* bind(QAction* action, Command command);

    std::map<Command, std::function<void()>> handlers_;
    std::map<Command, QAction*> entries_;
    std::multimap<Command, QAction*> actions_;
    QMenu* view_menu_ = nullptr;
    QList<QToolBar*> toolbars_;
};

} // namespace qav
