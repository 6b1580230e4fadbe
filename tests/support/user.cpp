#include "support/user.h"

#include "support/printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace qav::test {

void show(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void click(const QWidget& window, const QString& name)
{
    auto& button = control<QAbstractButton>(window, name);
    ASSERT_TRUE(button.isVisible()) << name;
    // Near the left edge, because a stretched check box does not answer in its middle.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
}

void type_into(const QWidget& window, const QString& name, const QString& text)
{
    QWidget& box = control(window, name);
    ASSERT_TRUE(box.isVisible()) << name;
    box.setFocus();
    QTest::keySequence(&box, QKeySequence::SelectAll);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

void choose(const QWidget& window, const QString& name, const QString& item)
{
    auto& list = control<QComboBox>(window, name);
    ASSERT_TRUE(list.isVisible()) << name;
    const int wanted = list.findText(item);
    ASSERT_GE(wanted, 0) << name << " has no item " << item;
    for (int presses = list.count(); presses > 0 && list.currentIndex() != wanted; --presses)
        QTest::keyClick(&list, list.currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

void when_open(const QString& name, std::function<void(QWidget&)> use)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, name, use = std::move(use)] {
        const QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window || window->objectName() != name)
            return;
        timer->stop();
        use(*window);
        if (window && window->isVisible())
            window->close();
        timer->deleteLater();
    });
    timer->start(1);
}

} // namespace qav::test
