/*
 * Shows the editor that fits the sheet's current column and keeps it in step with the grid. When
 * the sheet moves or is shown, place_editor picks the control by the column's entry kind, then
 * loads the cell's text and chosen value. Input goes the other way: Return commits the text box
 * through Typing, while a pick in the list or the option buttons goes straight to CellValues. The
 * option buttons are made once in build, which has to run before the first place_editor looks them
 * up by position.
 */
#include "tablewin/ui/edit_bar.h"

#include "platform/text.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qav {
namespace {

constexpr int most_options = 3;

} // namespace

EditBar::EditBar(Sheet& sheet, Typing& typing, CellValues& values)
    : sheet_(sheet), typing_(typing), values_(values), caption_(plain_label("editor_caption")),
      text_box_(named<QLineEdit>("text_box")),
      length_(plain_label("text_length", "0")), all_tags_{described<QComboBox>("all_tags",
                                                                               "Tags of all banks")},
      bank_tags_{described<QComboBox>("bank_tags", "Tags of this bank")},
      list_(named<QComboBox>("value_list"))
{
    build();

    text_box_->installEventFilter(this);
    connect(text_box_, &QLineEdit::textChanged, this,
            [this](const QString& text) { length_->setNum(int(text.size())); });
    // A tag is cut to tag_length before the commit, and setText puts the cut text back, so that
    // the box, the length counter and the committed text agree.
    connect(text_box_, &QLineEdit::returnPressed, this, [this] {
        if (field_ == Field::tag)
            text_box_->setText(text_box_->text().left(tag_length));
        typing_.commit(text_box_->text());
    });
    for (QComboBox* box : {all_tags_.box, bank_tags_.box})
        connect(box, &QComboBox::textActivated, text_box_, &QLineEdit::setText);
    // These two come only from the user, so that loading an editor writes nothing.
    connect(list_, &QComboBox::activated, &values, &CellValues::choose);
    connect(&options_, &QButtonGroup::idClicked, &values, &CellValues::choose);

    connect(&sheet, &Sheet::moved, this, &EditBar::place_editor);
    connect(&sheet, &Sheet::shown, this, &EditBar::place_editor);
    connect(&values, &CellValues::chosen_changed, this, &EditBar::load_choice);
    // setText would move the cursor to the end, so a box that has the focus is not reloaded under
    // the user's typing.
    connect(&sheet.grid(), &CellGrid::text_changed, this, [this](Cell cell) {
        if (cell == sheet_.grid().current() && !text_box_->hasFocus())
            load_text();
    });
    place_editor();
}

void EditBar::build()
{
    const int letter = fontMetrics().horizontalAdvance(u'M');
    caption_->setFixedWidth(fontMetrics().horizontalAdvance("Freq. (MHz):") + letter);
    length_->setFixedWidth(2 * letter);
    list_->setMinimumWidth(8 * letter);
    list_->setMaxVisibleItems(20);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    for (QWidget* control :
         std::initializer_list<QWidget*>{caption_, text_box_, length_, all_tags_.box, bank_tags_.box, list_})
        row->addWidget(control);
    for (QComboBox* box : {all_tags_.box, bank_tags_.box}) {
        box->setFixedWidth(18 * letter);
        box->setToolTip(box->accessibleName());
    }
    for (int position = 0; position < most_options; ++position) {
        auto* option = named<QRadioButton>(QString("option_%1").arg(position));
        option->setFocusPolicy(Qt::NoFocus); // the grid's value keys do the same
        options_.addButton(option, position);
        row->addWidget(option);
    }
    row->addStretch();
    setFixedHeight(std::max(text_box_->sizeHint().height(), list_->sizeHint().height()) + 8);
}

void EditBar::place_editor()
{
    const Column& column = sheet_.current_column();
    const QStringList entries = choices(column.field);
    // exchange stores the new field and returns the old one, so the choices are refilled only when
    // the field differs. field_ starts out empty, which makes the first call fill them.
    if (std::exchange(field_, column.field) != column.field) {
        caption_->setText(QString(column.header) + u':');
        text_box_->setAccessibleName(column.header);
        list_->setAccessibleName(column.header);
        list_->clear();
        list_->addItems(entries);
    }

    // While the left button drags a selection to columns right of the current one, the caption and
    // all the editors are hidden.
    const bool dragging_across = sheet_.grid().corner().column > sheet_.grid().current().column &&
                                 QGuiApplication::mouseButtons() == Qt::LeftButton;
    const auto shows = [&](Entry entry) { return column.entry == entry && !dragging_across; };
    const bool for_tag = shows(Entry::typed) && column.field == Field::tag;
    const bool easy_tags = for_tag && sheet_.settings().cfg_option9 == 1;
    const bool own_tags = easy_tags && sheet_.cur_bank() != dummy_bank;

    caption_->setVisible(!dragging_across);
    text_box_->setVisible(shows(Entry::typed));
    // The limit has to be set before load_text below: QLineEdit cuts text to the limit in force,
    // so a text loaded under the previous column's limit could lose its end.
    text_box_->setMaxLength(for_tag ? typed_tag_length : typed_frequency_length);
    text_box_->setFixedWidth(fontMetrics().horizontalAdvance(u'M') * (text_box_->maxLength() + 1));
    length_->setVisible(for_tag);
    all_tags_.box->setVisible(easy_tags);
    bank_tags_.box->setVisible(own_tags);
    list_->setVisible(shows(Entry::list));
    for (int position = 0; position < most_options; ++position) {
        options_.button(position)->setText(entries.value(position));
        options_.button(position)->setVisible(shows(Entry::options) && position < entries.size());
    }

    if (easy_tags)
        offer_tags(all_tags_, sheet_.easy_tags().all());
    if (own_tags)
        offer_tags(bank_tags_, sheet_.easy_tags().of_bank(sheet_.cur_bank()));
    load_text();
    load_choice();
}

void EditBar::load_text()
{
    text_box_->setText(sheet_.grid().current_text());
}

// Checks the button whose position equals chosen(), so 1 checks the second; a number outside 0 to
// 2 leaves them all unchecked. setChecked does not emit idClicked, so nothing is written back to
// the cell.
void EditBar::load_choice()
{
    list_->setCurrentIndex(values_.chosen());
    options_.setExclusive(false); // or the last one could not be cleared
    for (int position = 0; position < most_options; ++position)
        options_.button(position)->setChecked(position == values_.chosen());
    options_.setExclusive(true);
}

void EditBar::offer_tags(TagList& list, const QStringList& tags)
{
    // list.tags keeps the order in which the tags came, since only the entries are sorted. An
    // empty box is filled even when the tags match, which covers a first call without tags.
    if (list.box->count() > 0 && list.tags == tags)
        return;
    list.tags = tags;
    QStringList entries = QStringList{""} + tags;
    entries.sort(Qt::CaseInsensitive);
    list.box->clear();
    list.box->addItems(entries);
}

/// Keeps out of the text box what the column cannot hold.
bool EditBar::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.isEmpty())
        return false;
    sheet_.mark_changed();
    // Returning true swallows the key. Control characters pass whatever the column, or Backspace
    // and Return would not reach the box.
    return !is_control(typed[0]) && !can_type(typed[0], sheet_.current_column().field);
}

} // namespace qav
