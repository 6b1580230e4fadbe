#include "platform/ui/dialog.h"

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
