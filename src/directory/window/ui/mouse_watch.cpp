/*
 * Calls a function on a chosen mouse event through an event filter, which the watched widget owns
 * and frees.
 */
#include "directory/window/ui/mouse_watch.h"

#include <QMouseEvent>

namespace qav {
namespace {

struct MouseWatch final : QObject {
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The cast holds only for mouse events, so on_mouse() must be given a mouse event type.
        if (event->type() == type && static_cast<QMouseEvent*>(event)->button() == button)
            action();
        return false;
    }

    QEvent::Type type = QEvent::None;
    Qt::MouseButton button = Qt::NoButton;
    std::function<void()> action;
};

} // namespace

void on_mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, std::function<void()> action)
{
    auto* watch = new MouseWatch(&widget);
    watch->type = type;
    watch->button = button;
    watch->action = std::move(action);
    widget.installEventFilter(watch);
}

} // namespace qav
