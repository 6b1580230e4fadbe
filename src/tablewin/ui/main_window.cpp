#include "tablewin/ui/main_window.h"

#include <QCloseEvent>
#include <QDir>

namespace qav {
namespace {

constexpr auto app_caption = "Qavmatic for Uniden BC898T";

} // namespace

MainWindow::MainWindow(Document& document, Programming&, Settings& settings, RunState&, Platform& platform)
    : settings_(settings)
{
    setObjectName("memtab");
    setWindowTitle(app_caption);
    resize(1100, 680);
    document.on_named = [this, &document] {
        setWindowTitle(
            QString("%1 - [ %2 ]").arg(app_caption, QDir::toNativeSeparators(document.file_name())));
    };

    show_toolbars(settings.cfg_toolbar != 0);
    on(Command::toggle_toolbars, [this] { show_toolbars(settings_.cfg_toolbar == 0); });
    on(Command::reset_table_width, [] {});
    on(Command::exit, [this] { close(); });
    on(Command::popup_hint, [&platform] {
        platform.messages.tell("Use right mouse button click in grid to show the popup menu");
    });
}

int MainWindow::cur_bank() const
{
    return 0;
}

void MainWindow::set_tab_captions(TabCaptions) {}

void MainWindow::apply_settings() {}

Status MainWindow::write_tab_widths() const
{
    return {};
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!may_close || may_close());
}

void MainWindow::show_toolbars(bool shown)
{
    settings_.cfg_toolbar = shown;
    bars_.show_toolbars(shown);
}

} // namespace qav
