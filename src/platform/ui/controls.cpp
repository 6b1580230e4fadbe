/*
 * Builds small controls and answers questions about windows and screens. The controls are made
 * without a parent, so the caller must put them into a layout or window that owns them.
 */
#include "platform/ui/controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace qav {

QPushButton* button(const QString& name, const QString& caption, std::function<void()> on_click)
{
    auto* control = named<QPushButton>(name, caption);
    control->setAutoDefault(false);
    QObject::connect(control, &QPushButton::clicked, control, std::move(on_click));
    return control;
}

QLabel* plain_label(const QString& name, const QString& text)
{
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString literal_caption(QString text)
{
    return text.replace("&", "&&");
}

QString elided_name(const QString& name, const QFontMetrics& metrics)
{
    constexpr int room = 20; // capitals; more than a tag of 16 characters needs
    // The whole of a long name would be laid out only to be cut.
    QString head = name.left(4 * room);
    if (head.size() < name.size()) {
        // A character outside the basic plane takes two units, and the cut must not leave half of
        // one.
        if (head.back().isHighSurrogate())
            head.chop(1);
        head += u'…';
    }
    // The limit is the width of 20 capital Ms in the given font, so narrow letters fit in greater
    // number.
    return metrics.elidedText(head, Qt::ElideRight, metrics.horizontalAdvance(QString(room, u'M')));
}

bool is_dark(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

void set_on_top(QWidget& window, bool on)
{
    // Qt hides a visible window when its flags change, so one that is open must be shown again.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

bool others_stay_on_top(const QWidget& window)
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), [&](const QWidget* other) {
        return other != &window && other->isVisible() &&
               other->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

bool is_on_a_screen(const QRect& place)
{
    // An overlap of one pixel is enough.
    return std::ranges::any_of(QGuiApplication::screens(),
                               [&](const QScreen* screen) { return screen->geometry().intersects(place); });
}

} // namespace qav
