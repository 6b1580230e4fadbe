/*
 * Shows the current line of the sheet in two text boxes and two check boxes, and sends changes
 * back. The grid's signals refresh the boxes when another line is selected or a cell of the
 * current line changes. In the other direction, a text goes to the sheet on Enter and a flag on a
 * click.
 */
#include "trunk/ui/talkgroup_entry_panel.h"

#include "platform/ui/controls.h"
#include "platform/ui/text_boxes.h"
#include "tables/tags.h"
#include "trunk/talkgroup_ids.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qav {

using enum TalkgroupSheet::Column;

TalkgroupEntryPanel::TalkgroupEntryPanel(TalkgroupSheet& sheet)
    : sheet_(sheet), id_box_(described<QLineEdit>("id_box", "ID")),
      tag_box_(described<QLineEdit>("tag_box", "Tag")), record_box_(named<QCheckBox>("record_box", "Record")),
      beep_box_(named<QCheckBox>("beep_box", "Beep Alert"))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel("ID:"), 0, 0);
    layout->addWidget(id_box_, 0, 1);
    layout->addWidget(length_label("id_length_label", *id_box_), 0, 2);
    layout->addWidget(new QLabel("Tag:"), 1, 0);
    layout->addWidget(tag_box_, 1, 1);
    layout->addWidget(length_label("tag_length_label", *tag_box_), 1, 2);
    layout->addWidget(record_box_, 2, 1);
    layout->addWidget(beep_box_, 3, 1);
    layout->setRowStretch(4, 1);

    filter_keys(*id_box_, [this](QChar c) { return is_id_character(sheet_.type(), c); });
    connect(id_box_, &QLineEdit::returnPressed, this, [this] {
        // The box gets the formatted ID first, so that box and sheet agree. Setting the text also
        // clears the box's modified mark, which ends typing().
        id_box_->setText(format_tg_id(sheet_.type(), id_box_->text()));
        sheet_.set_text(id_column, id_box_->text());
    });

    tag_box_->setMaxLength(tag_length + 1);
    tag_box_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(tag_length, u'M')));
    filter_keys(*tag_box_, is_tag_character);
    connect(tag_box_, &QLineEdit::returnPressed, this, [this] {
        // The box accepts one character more than a tag can hold; the surplus is cut off on Enter.
        tag_box_->setText(tag_box_->text().left(tag_length));
        sheet_.set_text(tag_column, tag_box_->text());
    });

    // The clicked signal comes from the user alone. The setChecked in show_cell does not raise it,
    // so a refresh is not written back to the sheet.
    connect(record_box_, &QCheckBox::clicked, this, [this](bool on) { sheet_.set_flag(record_column, on); });
    connect(beep_box_, &QCheckBox::clicked, this, [this](bool on) { sheet_.set_flag(beep_column, on); });

    connect(&sheet.grid(), &CellGrid::selection_changed, this, &TalkgroupEntryPanel::show_line);
    connect(&sheet.grid(), &CellGrid::text_changed, this, [this](Cell cell) {
        if (cell.row == sheet_.grid().current().row)
            show_cell(cell.column);
    });
    // No signal has arrived yet, so the first line is shown by hand.
    show_line();
}

bool TalkgroupEntryPanel::typing() const
{
    // Typing sets the modified mark and setText clears it, so this is true while a box holds text
    // not yet confirmed with Enter. Moving to another line refills the boxes and drops such text.
    return id_box_->isModified() || tag_box_->isModified();
}

void TalkgroupEntryPanel::show_line()
{
    for (const int column : {id_column, tag_column, record_column, beep_column})
        show_cell(column);
}

void TalkgroupEntryPanel::show_cell(int column)
{
    switch (column) {
    case id_column: return id_box_->setText(sheet_.text(id_column));
    case tag_column: return tag_box_->setText(sheet_.text(tag_column));
    case record_column: return record_box_->setChecked(sheet_.flag(record_column));
    case beep_column: return beep_box_->setChecked(sheet_.flag(beep_column));
    // The label and the scan list have no box here.
    default: return;
    }
}

} // namespace qav
