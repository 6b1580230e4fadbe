#pragma once

#include <QEvent>
#include <QWidget>

#include <functional>

namespace qav {

/// Runs `action` when the widget gets that kind of mouse event from that button. The widget gets it too.
void on_mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, std::function<void()> action);

} // namespace qav
