/*
 * Lets the user rename the scan lists of one bank in a column of text boxes. The names stay in the
 * boxes until Ok writes them to the tables, so Cancel has nothing to undo. The renaming buttons
 * share one helper that refills the boxes, and any change of text makes the dialog ignore Esc.
 */
#include "trunk/ui/list_names_dialog.h"

#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_boxes.h"
#include "tables/tags.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qav {

ListNamesDialog::ListNamesDialog(Programming& programming, const Settings& settings, int trunk_tag_bank,
                                 QWidget* parent)
    : Dialog("listtags", "Listtags", parent)
{
    // The Ok button keeps using this reference after the constructor has returned, so the tables
    // must outlive the dialog.
    auto& names = programming.scanlist_names[trunk_tag_bank];
    auto* rows = new QGridLayout;
    for (int list = 0; list < lists_per_bank; ++list) {
        auto* box = named<QLineEdit>(QString("name_box_%1").arg(list + 1));
        box->setMaxLength(tag_length + 1);
        if (const auto font = tag_font(settings.cfg_ffont == 1))
            box->setFont(*font);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(tag_length + 3, u'M')));
        box->setText(names[list]);
        filter_keys(*box, is_tag_character);
        // Connected after the first setText, so that filling in the stored names does not count as
        // an edit. Changes made by the renaming buttons do count.
        connect(box, &QLineEdit::textChanged, this, [this] { edited_ = true; });
        boxes_[list] = box;

        auto* caption = new QLabel(QString("List No.%1").arg(list + 1));
        caption->setBuddy(box);
        rows->addWidget(caption, list, 0);
        rows->addWidget(box, list, 1);
        rows->addWidget(length_label(QString("length_label_%1").arg(list + 1), *box), list, 2);
    }

    auto* frame = new QGroupBox;
    auto* buttons = new QVBoxLayout(frame);
    const auto add_renaming = [&](const char* name, const char* caption,
                                  std::function<QString(int)> new_name) {
        // The function is copied into the button's handler, which outlives this call. It runs for
        // a box just before that box is set, so Left and Center still read the old text.
        buttons->addWidget(button(name, caption, [this, new_name] {
            for (int list = 0; list < lists_per_bank; ++list)
                boxes_[list]->setText(new_name(list));
        }));
    };
    add_renaming("clear_button", "Clear All", [](int) { return QString(); });
    // The bank is bound now, and the list number comes with each call.
    add_renaming("default_button", "Default", std::bind_front(default_list_name, trunk_tag_bank));
    add_renaming("left_button", "Left", [this](int list) { return left_aligned_tag(boxes_[list]->text()); });
    add_renaming("center_button", "Center", [this](int list) { return centered_tag(boxes_[list]->text()); });
    buttons->addStretch();
    buttons->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    buttons->addWidget(button("ok_button", "Ok", [this, &names] {
        for (int list = 0; list < lists_per_bank; ++list)
            names[list] = storable(boxes_[list]->text());
        accept();
    }));

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(rows);
    layout->addWidget(frame);
}

void ListNamesDialog::keyPressEvent(QKeyEvent* event)
{
    // Once set, edited_ stays set, even if the old names are typed back.
    if (!event->matches(QKeySequence::Cancel) || !edited_) // a stray Esc must not cost ten names
        Dialog::keyPressEvent(event);
}

} // namespace qav
