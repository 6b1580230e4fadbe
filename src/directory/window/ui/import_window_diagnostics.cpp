// The import window's aids for looking into the service. All of them start out hidden.

#include "directory/window/ui/import_window.h"

#include "directory/client/host.h"
#include "directory/window/diagnostics.h"
#include "directory/window/ui/location_panel.h"
#include "directory/window/ui/mouse_watch.h"
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace qav {

QWidget* ImportWindow::debug_box()
{
    auto* box = named<QCheckBox>("debug_box", "debug", this);
    box->setChecked(settings_.debug);
    box->setVisible(settings_.debug);
    // A right click on a caption of the location panel brings the box out, and it then stays for
    // this opening.
    connect(location_, &LocationPanel::caption_right_clicked, box, &QWidget::show);
    // clicked comes only from the user, so the setChecked() above neither changes the setting nor
    // deletes the log.
    connect(box, &QCheckBox::clicked, this, [this](bool on) {
        settings_.debug = on;
        if (!on)
            delete_soap_log(platform_.messages);
    });
    on_mouse(*box, QEvent::MouseButtonPress, Qt::RightButton,
             [this] { delete_service_description(browser_.setup(), platform_.messages); });
    return box;
}

QWidget* ImportWindow::sweep_button()
{
    // The button turns the timer on and off; while on, it calls sweep() each second, and closing
    // the window stops it.
    QTimer* sweep = timer("sweep_timer", 1s, [this] { browser_.sweep(); });
    QPushButton* control =
        button("sweep_button", "test dl", [sweep] { sweep->isActive() ? sweep->stop() : sweep->start(); });
    control->hide();
    return control;
}

QMenuBar* ImportWindow::hidden_menus()
{
    auto* bar = named<QMenuBar>("menus");
    // Keeps the bar inside the window, where hide() works, on platforms that would put it at the
    // top of the screen.
    bar->setNativeMenuBar(false);
    bar->hide();
    QMenu* file = bar->addMenu("File");
    const auto item = [&](const QString& name, const QString& caption, const QKeySequence& keys,
                          std::function<void()> command) {
        QAction* action = file->addAction(caption, keys, this, std::move(command));
        action->setObjectName(name);
        return action;
    };
    // Loading and saving work on the text in memory_, which outlives this window.
    item("load_xml_action", "&Load XML File", Qt::CTRL | Qt::Key_L,
         [this] { load_xml_file(memory_.xml_text, browser_.setup(), platform_); });
    item("save_xml_action", "&Save XML File", Qt::CTRL | Qt::Key_S,
         [this] { save_xml_file(memory_.xml_text, browser_.setup(), platform_); });
    item("view_xml_action", "Vie&w XML File", Qt::CTRL | Qt::Key_W, [] {})->setCheckable(true);
    file->addSeparator();
    item("exit_action", "E&xit", Qt::CTRL | Qt::Key_X, [this] { close(); });
    return bar;
}

} // namespace qav
