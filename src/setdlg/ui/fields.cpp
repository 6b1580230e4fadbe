/*
 * Makes the text boxes of the setting dialogs and arranges them with their captions. A box holds a
 * reference to the caller's string and writes each edit straight into it; show_text goes the other
 * way and refills a box without touching the string.
 */
#include "setdlg/ui/fields.h"

#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_boxes.h"
#include "tables/tags.h"

#include <QGridLayout>
#include <QLabel>

namespace qav {
namespace {

void make_room(QLineEdit& box, int length)
{
    // Measured in digits with two to spare, so a box for 9 characters is 11 zeros wide.
    box.setFixedWidth(box.fontMetrics().horizontalAdvance(QString(length + 2, u'0')));
}

} // namespace

QLineEdit* text_box(const QString& name, QString& text, int length, std::function<bool(QChar)> accepts)
{
    auto* box = named<QLineEdit>(name);
    box->setMaxLength(length);
    make_room(*box, length);
    show_text(*box, text);
    filter_keys(*box, std::move(accepts));
    // textEdited, unlike textChanged, is not emitted by setText, which is what lets show_text
    // refill the box without writing back.
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [&text](const QString& typed) { text = storable(typed); });
    return box;
}

QLineEdit* tag_box(const QString& name, QString& tag, const Settings& settings)
{
    QLineEdit* box = text_box(name, tag, tag_length, is_tag_character);
    if (const auto font = tag_font(settings.cfg_ffont == 1))
        box->setFont(*font);
    // The width is set a second time because it depends on the font, which may just have changed.
    make_room(*box, tag_length + 4); // capitals are wider than digits
    return box;
}

void show_text(QLineEdit& box, const QString& text)
{
    // setText would cut the text at the maximum length. A 12-character text in a box for 9 raises
    // the maximum to 12, and it stays there.
    box.setMaxLength(std::max(box.maxLength(), int(text.size())));
    box.setText(text);
    box.setCursorPosition(0);
}

QLayout* in_columns(const std::vector<LabelledControl>& rows, int columns)
{
    auto* grid = new QGridLayout;
    // Columns are filled one after the other: 8 rows in 2 columns give a height of 4, so index 5
    // lands in column 1, row 1. The number of rows should be a multiple of the columns, and must
    // not be smaller, since the height is a divisor below.
    const int height = int(rows.size()) / columns;
    for (int index = 0; const auto& [caption, control] : rows) {
        auto* label = new QLabel(caption);
        label->setBuddy(control);
        control->setAccessibleName(caption);
        const int column = index / height;
        label->setIndent(column > 0 ? 12 : 0);
        grid->addWidget(label, index % height, 2 * column);
        grid->addWidget(control, index % height, 2 * column + 1);
        ++index;
    }
    return grid;
}

} // namespace qav
