/*
 * Assembles the channel table's window and ties its commands to the sheet. The constructor
 * registers the handlers, adds the popup menu, applies stored settings and then lays out the edit
 * bar, tabs and grid. The sheet's signals drive the rest: a move may tune the scanner, and a bank
 * switch brings the focus back to the grid.
 */
#include "tablewin/ui/main_window.h"

#include "tablewin/direct_tune.h"
#include "tablewin/ui/sheet_wiring.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>

namespace qav {
namespace {

constexpr auto app_caption = "Qavmatic for Uniden BC898T";

} // namespace

MainWindow::MainWindow(Document& document, Programming& programming, Settings& settings, RunState& run_state,
                       Platform& platform)
    : settings_(settings), run_state_(run_state), platform_(platform), sheet_(document, programming, settings)
{
    setObjectName("memtab");
    setWindowTitle(app_caption);
    resize(1100, 680);
    document.on_named = [this, &document] {
        setWindowTitle(
            QString("%1 - [ %2 ]").arg(app_caption, QDir::toNativeSeparators(document.file_name())));
    };

    show_toolbars(settings.cfg_toolbar != 0);
    // show_toolbars stores the new state in cfg_toolbar, so each run of the command starts from
    // what the last one left: 0 shows the bars, anything else hides them.
    on(Command::toggle_toolbars, [this] { show_toolbars(settings_.cfg_toolbar == 0); });
    on(Command::reset_table_width, [] {});
    on(Command::exit, [this] { close(); });
    on(Command::popup_hint, [&platform] {
        platform.messages.tell("Use right mouse button click in grid to show the popup menu");
    });
    on(Command::shortcuts, [&platform] { platform.messages.tell(shortcut_list()); });
    on(Command::direct_tune, [] {}); // the mode is the entry's check mark
    connect(&sheet_, &Sheet::moved, this, &MainWindow::follow_with_scanner);
    wire_sheet_commands(bars_, sheet_, commands_, platform);
    add_popup_menu(grid_, bars_);

    // Anything but 0, 1 or 2 is replaced in the settings themselves, so 3 becomes 0.
    if (settings.cfg_align < 0 || settings.cfg_align > 2)
        settings.cfg_align = 0;
    if (settings.cfg_tabwidth == 1)
        grid_.read_widths(platform.folder);
    lay_out();
}

void MainWindow::lay_out()
{
    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins(4, 2, 4, 0);
    column->setSpacing(0);
    column->addWidget(&edit_bar_);
    column->addWidget(&tabs_);
    column->addWidget(&grid_, 1);
    setStatusBar(&status_);

    grid_.setFocus();
    connect(&sheet_, &Sheet::bank_switched, this, [this] {
        if (!tabs_.hasFocus()) // where the arrow keys are walking through the banks
            grid_.setFocus();
    });
}

void MainWindow::follow_with_scanner()
{
    if (bars_.entry(Command::direct_tune).isChecked())
        direct_tune(channel_number(cur_bank(), sheet_.grid().current().row), platform_.ports, settings_,
                    run_state_);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The exit command comes here too, through close(). With no may_close set the window closes;
    // otherwise its answer decides, and false keeps the window open.
    event->setAccepted(!may_close || may_close());
}

void MainWindow::show_toolbars(bool shown)
{
    settings_.cfg_toolbar = shown;
    bars_.show_toolbars(shown);
}

} // namespace qav
