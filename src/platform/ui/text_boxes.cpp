/*
 * Controls which typed characters reach a line edit, and supplies a length label and a font for
 * such boxes. A filter object sees the box's key presses and input method events before the box
 * does. It learns from typed_character() what a key would type and drops what the caller's test
 * refuses.
 */
#include "platform/ui/text_boxes.h"

#include "platform/text.h"
#include "platform/ui/controls.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace qav {
namespace {

class KeyFilter final : public QObject {
public:
    KeyFilter(QLineEdit& box, std::function<bool(QChar)> accepts)
        : QObject(&box), accepts_(std::move(accepts))
    {
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto c = typed_character(*static_cast<QKeyEvent*>(event));
            // True ends the event here. Keys that type nothing, such as arrows and Backspace,
            // pass, so editing still works.
            return c && !accepts_(*c);
        }
        if (event->type() == QEvent::InputMethod) { // how accented letters arrive
            auto* input = static_cast<QInputMethodEvent*>(event);
            // One refused character discards the whole commit, but the event goes on to the box.
            // An empty commit string, as during composition, passes the test.
            if (!std::ranges::all_of(input->commitString(), accepts_))
                input->setCommitString({});
        }
        return false;
    }

    std::function<bool(QChar)> accepts_;
};

} // namespace

// Exactly one of Ctrl and Alt marks a shortcut. The text of keys like Backspace is a control
// character, which does not count as typed.
std::optional<QChar> typed_character(const QKeyEvent& key)
{
    // Windows reports AltGr as Ctrl and Alt together.
    const bool shortcut =
        key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    if (shortcut || key.text().isEmpty() || is_control(key.text().front()))
        return std::nullopt;
    return key.text().front();
}

void filter_keys(QLineEdit& box, std::function<bool(QChar)> accepts)
{
    // The box is the filter's parent and deletes it, so nobody has to keep the pointer.
    box.installEventFilter(new KeyFilter(box, std::move(accepts)));
}

QLabel* length_label(const QString& name, const QLineEdit& box)
{
    QLabel* label = plain_label(name, QString::number(box.text().size()));
    // Wide enough for two digits, so the label need not grow between 9 and 10.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("00"));
    QObject::connect(&box, &QLineEdit::textChanged, label,
                     [label](const QString& text) { label->setNum(int(text.size())); });
    return label;
}

std::optional<QFont> tag_font(bool fixed_width)
{
    const QString family = "Courier New";
    if (!fixed_width || !QFontDatabase::hasFamily(family))
        return std::nullopt;
    // Starts from the application's font to keep its size and style; only the family changes.
    QFont font = QGuiApplication::font();
    font.setFamily(family);
    return font;
}

} // namespace qav
