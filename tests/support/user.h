#pragma once

#include <QWidget>

#include <functional>
#include <stdexcept>

// Works windows as a user does, with key and mouse events. Controls are found by their object names.
namespace qav::test {

template <class Control = QWidget>
Control& control(const QObject& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        throw std::logic_error("No such control: " + name.toStdString());
    return *found;
}

/// Shows the window and waits until it has the keyboard.
void show(QWidget& window);

/// Clicks a button, check box or option button; fails the test if it is hidden.
void click(const QWidget& window, const QString& name);

/// Replaces the text of a text or number box by typing.
void type_into(const QWidget& window, const QString& name, const QString& text);

/// Walks a drop-down list to the item with the arrow keys.
void choose(const QWidget& window, const QString& name, const QString& item);

/// Runs `use` on the modal window of that name once it is open. To be called before the command that opens
/// it; the window is closed afterwards if `use` has left it open.
void when_open(const QString& name, std::function<void(QWidget&)> use);

} // namespace qav::test
