#include "platform/ui/dialog.h"

#include "platform/ui/controls.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace qav {
namespace {

/// Or Enter on "Cancel" would press "Ok". A dialog without a default button keeps Enter for itself.
void let_focused_button_take_enter(const QDialog& dialog)
{
    auto buttons = dialog.findChildren<QPushButton*>();
    buttons.removeIf([&](const QPushButton* button) { return button->window() != &dialog; });
    if (std::ranges::any_of(buttons, &QPushButton::isDefault))
        for (QPushButton* button : buttons)
            button->setAutoDefault(true);
}

} // namespace

Dialog::Dialog(const QString& name, const QString& title, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(title);
}

void Dialog::setVisible(bool visible)
{
    // The window system takes the hint only as the window opens.
    if (visible && !isVisible()) {
        const bool lift = others_stay_on_top(*this);
        if (lift && !windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            lifted_ = true;
            set_on_top(*this, true);
        } else if (!lift && lifted_) {
            lifted_ = false;
            set_on_top(*this, false);
        }
    }
    QDialog::setVisible(visible);
}

void Dialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) // only restored after being minimised
        return;
    let_focused_button_take_enter(*this);
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            activated();
    });
}

} // namespace qav
