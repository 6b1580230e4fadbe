/*
 * Builds the check boxes, scope options, bank list and channel boxes, and turns their state into a
 * `Selection`. The button group holds the scope: its ids are the `Scope` values, so no separate
 * copy has to be kept in step. A change of scope runs `follow_scope`, which adjusts the other
 * controls first and then tells the owner through `on_scope_changed`.
 */
#include "link/ui/selection_panel.h"

#include "platform/text.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace qav {
namespace {

using Scope = Selection::Scope;

// For a Read the item is the bank's letter and channel span. For a Send it has the bank's number
// counted from 1, a mark if the bank is empty, the span and the name, so bank 0 starts with "1".
QString bank_item(Direction direction, const Programming& programming, int bank, const QFontMetrics& metrics)
{
    const QString channels =
        QString(" / %1 - %2").arg(channel_number(bank, 1)).arg(channel_number(bank, chans_per_bank));
    if (direction == Direction::read)
        return bank_letter(bank) + channels;
    return QString::number(bank + 1) + (bank_used(programming, bank) ? " " : "  -  EMPTY") + channels +
           " / " + elided_name(controls_to_blanks(programming.bank_names[bank]), metrics);
}

QLineEdit* range_box(const QString& name, const QString& accessible_name, int channel)
{
    auto* box = described<QLineEdit>(name, accessible_name);
    box->setText(QString::number(channel));
    // This admits text such as "5-." that is no number; `take_selection` puts the text through
    // `held_to_channels` before a channel range is used.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[-.0-9]*"), box));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000000"));
    return box;
}

} // namespace

// `options_frame_` is set last because building it uses the merge box, the bank list, the range
// boxes and `scopes_`.
SelectionPanel::SelectionPanel(Direction direction, const Programming& programming)
    : frequencies_box_(named<QCheckBox>("frequencies_box", "Frequencies")),
      trunk_ids_box_(named<QCheckBox>("trunk_ids_box", "Trunk Id's")),
      trunk_settings_box_(named<QCheckBox>("trunk_settings_box", "Trunk Bank Settings")),
      merge_box_(named<QCheckBox>("merge_box", "Merge Data")), scopes_(new QButtonGroup(this)),
      bank_list_(described<QComboBox>("bank_list", "Bank")),
      start_box_(range_box("start_box", "First channel", 1)),
      end_box_(range_box("end_box", "Last channel", scanner_channels)), options_frame_(make_options_frame())
{
    for (int bank = 0; bank < numbanks; ++bank)
        bank_list_->addItem(bank_item(direction, programming, bank, bank_list_->fontMetrics()));
    // A combo box selects the first item added to it, so the choice is cleared here.
    bank_list_->setCurrentIndex(-1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(make_data_frame());
    layout->addWidget(options_frame_, 1);
    merge_box_->setVisible(direction == Direction::read);

    connect(scopes_, &QButtonGroup::idToggled, this, &SelectionPanel::follow_scope);
}

Scope SelectionPanel::scope() const
{
    // With no option chosen `checkedId` is -1, which is not the id of a scope.
    return scopes_->checkedButton() ? Scope(scopes_->checkedId()) : Scope::none;
}

Selection SelectionPanel::take_selection()
{
    // The corrected text goes back into the boxes, so the user sees the range that is taken. In
    // other scopes the range is still filled in from whatever the boxes hold, and `scope` tells
    // whether it counts.
    if (scope() == Scope::channel_range)
        for (QLineEdit* box : {start_box_, end_box_})
            box->setText(held_to_channels(box->text()));
    const int bank = bank_list_->currentIndex();
    return {.frequencies = frequencies_box_->isChecked(),
            .trunk_ids = trunk_ids_box_->isChecked(),
            .trunk_settings = trunk_settings_box_->isChecked(),
            .merge = merge_box_->isChecked(),
            .scope = scope(),
            .bank = bank >= 0 ? std::optional(bank) : std::nullopt,
            .range = channel_range(start_box_->text(), end_box_->text())};
}

QWidget* SelectionPanel::make_data_frame()
{
    const std::array boxes = {frequencies_box_, trunk_ids_box_, trunk_settings_box_};
    auto* frame = named<QGroupBox>("data_frame", "Data:");
    auto* layout = new QVBoxLayout(frame);
    for (QCheckBox* box : boxes)
        layout->addWidget(box);
    layout->addStretch();
    // The list of boxes is captured by value, as it must outlive this method. A disabled box is
    // left unchecked, so under a channel range "All" checks the frequencies alone.
    layout->addWidget(button("all_button", "All", [boxes] {
        for (QCheckBox* box : boxes)
            box->setChecked(box->isEnabled());
    }));
    return frame;
}

QWidget* SelectionPanel::make_options_frame()
{
    const auto option = [&](Scope scope, const QString& name, const QString& caption) {
        auto* option = named<QRadioButton>(name, caption);
        scopes_->addButton(option, int(scope));
        return option;
    };
    auto* range_row = new QHBoxLayout;
    range_row->addWidget(new QLabel("Start:"));
    range_row->addWidget(start_box_);
    range_row->addWidget(new QLabel("End:"));
    range_row->addWidget(end_box_);
    range_row->addStretch();

    auto* frame = named<QGroupBox>("options_frame", "Options:");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(option(Scope::all_banks, "all_banks_option", "All Banks"), 0, 0);
    grid->addWidget(option(Scope::single_bank, "single_bank_option", "Single Bank:"), 1, 0);
    grid->addWidget(bank_list_, 1, 1);
    grid->addWidget(option(Scope::channel_range, "channel_range_option", "Channel Range:"), 2, 0);
    grid->addLayout(range_row, 2, 1);
    grid->addWidget(merge_box_, 3, 0);
    grid->setColumnStretch(1, 1);
    return frame;
}

// Runs twice when the user goes from one option to another, once for each button that toggles, so
// it has to bear repetition.
void SelectionPanel::follow_scope()
{
    bank_list_->setEnabled(scope() != Scope::all_banks);
    if (scope() == Scope::all_banks)
        bank_list_->setCurrentIndex(-1);
    // Trunk data goes by whole banks.
    for (QCheckBox* box : {trunk_ids_box_, trunk_settings_box_}) {
        box->setEnabled(scope() != Scope::channel_range);
        // Disabling is not enough, since `take_selection` reads the check mark of a disabled box
        // too.
        if (scope() == Scope::channel_range)
            box->setChecked(false);
    }
    if (on_scope_changed)
        on_scope_changed();
}

} // namespace qav
