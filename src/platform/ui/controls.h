#pragma once

#include <QGuiApplication>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// Small means of building windows.
namespace qav {

/// Files keep sizes in twips.
constexpr int twips_per_pixel = 15;

constexpr int from_twips(int twips)
{
    return (twips + twips_per_pixel / 2) / twips_per_pixel;
}

constexpr int to_twips(int pixels)
{
    return pixels * twips_per_pixel;
}

/// A new control with an object name: `named<QCheckBox>("merge_box", "Merge Data")`.
template <class Control, class... Arguments>
Control* named(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// A new control that has no caption of its own, with the name that a screen reader gives it.
template <class Control>
Control* described(const QString& name, const QString& accessible_name)
{
    auto* control = named<Control>(name);
    control->setAccessibleName(accessible_name);
    return control;
}

/// A button that Enter presses only once it has been made the default.
QPushButton* button(const QString& name, const QString& caption, std::function<void()> on_click);

/// A label for text from outside, which must never be taken for rich text.
QLabel* plain_label(const QString& name, const QString& text = {});

/// A caption that shows "&" as it is, for tabs, menus and buttons named by the user.
QString literal_caption(QString text);

/// A name from a file, which can be of any length, with "…" in place of what is wider than the widest tag,
/// so that no list, tab or caption that holds it can grow past the screen.
QString elided_name(const QString& name, const QFontMetrics& metrics);

/// For the few colours that carry a meaning, and need another shade on a dark desktop.
bool is_dark(const QPalette& palette);

void set_on_top(QWidget& window, bool on);

/// Whether another window on the screen stays on top, as the Virtual Control can. A window that opens
/// meanwhile must stay on top as well, or it would open behind that one.
bool others_stay_on_top(const QWidget& window);

/// Whether a window in that place could be reached; a saved place may be on a screen that is gone.
bool is_on_a_screen(const QRect& place);

/// Shows another mouse pointer for as long as it lives.
class CursorOverride {
public:
    explicit CursorOverride(Qt::CursorShape shape = Qt::WaitCursor)
    {
        QGuiApplication::setOverrideCursor(shape);
    }
    ~CursorOverride() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(CursorOverride)
};

} // namespace qav
