#include "platform/ui/dialog.h"

#include <QShowEvent>
#include <QTimer>

namespace qav {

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
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            activated();
    });
}

} // namespace qav
