/*
 * Builds one page of settings for each trunk group and carries values between the widgets and a
 * TrunkForm. show_type picks the page and its rows, show_form fills the widgets of all pages
 * whatever the type, and form reads them back. group_, set by show_type, decides which page's end
 * code and status bit form returns, so show_type has to run before form. The "All" buttons go
 * round the form and act on the programming tables directly.
 */
#include "trunk/ui/trunk_settings_panel.h"

#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qav {
namespace {

bool is_decimal_character(QChar c)
{
    return is_digit(c) || c == u'.' || c == u'-';
}

bool is_code_character(QChar c)
{
    return is_digit(c) || c == u'/';
}

/// A double click empties it.
class BlockBox final : public QLineEdit {
    void mouseDoubleClickEvent(QMouseEvent*) override { clear(); }
};

QComboBox* list_of(const QString& name, const QString& accessible_name, const QStringList& items)
{
    auto* list = described<QComboBox>(name, accessible_name);
    list->addItems(items);
    return list;
}

/// The list, and a button that gives its choice to all banks.
QLayout* with_all_button(QComboBox* list, const QString& name, std::function<void(int)> set_all)
{
    auto* row = new QHBoxLayout;
    row->addWidget(list);
    // The index is read at the click and not when the row is built, so the button gives out
    // whatever the list shows by then.
    row->addWidget(button(name, "All", [=] { set_all(list->currentIndex()); }));
    return row;
}

// The prefix keeps the object names of the two frames apart: "" gives status_bit_box and "band_"
// gives band_status_bit_box.
QCheckBox* add_status_bit(QFormLayout& frame, const QString& prefix)
{
    auto* box = named<QCheckBox>(prefix + "status_bit_box", "Status Bit ON");
    frame.addRow(box);
    return box;
}

} // namespace

TrunkSettingsPanel::TrunkSettingsPanel(Programming& programming) : programming_(programming)
{
    // In the order of TrunkGroup.
    addWidget(new QWidget);
    // Each of these calls adds one page through add_frame. show_type casts a TrunkGroup to the
    // page's index, so a page added out of turn would bring up the wrong frame for the groups
    // after it.
    add_motorola_frame();
    add_vhf_uhf_frame();
    add_edacs_frame();
    add_frame("ltr_frame", "LT:");
}

// Appends a page that holds a titled group box and returns the box's form layout, which the box
// owns. A caller with no rows to add can drop the result.
QFormLayout* TrunkSettingsPanel::add_frame(const QString& name, const QString& title)
{
    auto* frame = named<QGroupBox>(name, title);
    addWidget(frame);
    auto* rows = new QFormLayout(frame);
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return rows;
}

QComboBox* TrunkSettingsPanel::add_end_code(QFormLayout& frame, const QString& prefix)
{
    QComboBox* list = list_of(prefix + "end_code_list", "End Code", {"Ignore", "Detect"});
    // std::bind_front stores copies of its arguments. Without std::ref the button would change a
    // private copy of the tables.
    frame.addRow("End Code:", with_all_button(list, prefix + "all_end_codes_button",
                                              std::bind_front(set_all_end_codes, std::ref(programming_))));
    return list;
}

void TrunkSettingsPanel::add_motorola_frame()
{
    motorola_rows_ = add_frame("motorola_frame", "Settings (T1 T2-800 T2-900):");
    motorola_.end_code_list = add_end_code(*motorola_rows_, "");
    motorola_.status_bit_box = add_status_bit(*motorola_rows_, "");
    control_only_box_ = named<QCheckBox>("control_only_box", "Control Channel Only");
    motorola_rows_->addRow(control_only_box_);
    plan_list_ = list_of("plan_list", "Control Channel", {"Off", "Plan 1", "Plan 2", "Plan 3", "Plan 4"});
    motorola_rows_->addRow("Control Channel:", plan_list_);
    add_fleet_map();
}

void TrunkSettingsPanel::add_fleet_map()
{
    // The index of an item serves as the preset number in the form and in the handler below, so
    // the items have to run from "Custom" through the numbered presets to "None".
    QStringList presets{"Custom"};
    for (int preset = custom_fleet_map + 1; preset < no_fleet_map; ++preset)
        presets << QString("Preset %1").arg(preset);
    preset_list_ = list_of("preset_list", "Fleetmap", presets << "None");
    motorola_rows_->addRow("Fleetmap:", preset_list_);

    blocks_row_ = new QWidget;
    auto* blocks = new QGridLayout(blocks_row_);
    blocks->setContentsMargins({});
    for (int block = 0; block < fleet_map_blocks; ++block) {
        QLineEdit* box =
            described<BlockBox>(QString("block_box_%1").arg(block), QString("Block %1").arg(block));
        box->setFixedWidth(fontMetrics().horizontalAdvance("00000"));
        box->setAlignment(Qt::AlignHCenter);
        filter_keys(*box, is_code_character);
        block_boxes_[block] = box;
        // Column 0 is left for the "Custom:" label. Block 3 goes to 1 + 3 + 0 = 4 and block 4 to 1
        // + 4 + 1 = 6, so column 5 stays empty as the gap that gets its width below.
        const int column = 1 + block + block / 4; // two groups of four
        blocks->addWidget(box, 0, column);
        blocks->addWidget(new QLabel(QString::number(block)), 1, column, Qt::AlignHCenter);
    }
    blocks->setColumnMinimumWidth(5, 8);
    custom_controls_ = {new QLabel("Custom:"),
                        button("clear_map_button", "clr", [this] { show_fleet_map({}); })};
    blocks->addWidget(custom_controls_[0], 0, 0);
    // With block 7 in column 9 the count is 10, so the button lands in column 10. The next call
    // counts 11 and lets the empty column after the button take the spare width.
    blocks->addWidget(custom_controls_[1], 0, blocks->columnCount());
    blocks->setColumnStretch(blocks->columnCount(), 1);
    // The label and the button keep their room while hidden, so the block boxes do not shift when
    // a preset is chosen.
    for (QWidget* control : custom_controls_) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }
    motorola_rows_->addRow(blocks_row_);

    // Only the user's own choice gets here. show_form also sets this list, and through
    // currentIndexChanged the preset would be applied to the blocks it is about to load.
    connect(preset_list_, &QComboBox::activated, this, [this](int preset) {
        // Starts from the codes in the boxes, has them altered for the chosen preset and shows the
        // outcome.
        TrunkConfigRow codes = fleet_map();
        set_fleetmap_preset(codes, preset);
        show_fleet_map(codes);
        show_custom_controls(preset <= custom_fleet_map);
    });
}

void TrunkSettingsPanel::add_vhf_uhf_frame()
{
    QFormLayout* frame = add_frame("vhf_uhf_frame", "Settings (T2 VHF T2-UHF)::");
    vhf_uhf_.status_bit_box = add_status_bit(*frame, "band_");
    vhf_uhf_.end_code_list = add_end_code(*frame, "band_");

    // The order has to match base_column, step_column and offset_column, because the position here
    // becomes the index into base_boxes_ and so the cell of the form.
    constexpr struct {
        const char* name;
        const char* heading;
        bool (*accepts)(QChar);
    } columns[] = {{"base", "Frequency:", is_decimal_character},
                   {"step", "Step:", is_decimal_character},
                   {"offset", "Offset CH.", is_code_character}};

    auto* table = new QGridLayout;
    frame->addRow(table);
    for (int column = 0; column < std::ssize(columns); ++column)
        table->addWidget(new QLabel(columns[column].heading), 0, column + 1);
    for (int row = 0; row < base_boxes_.size(); ++row) {
        const QString caption = QString("Base Config %1:").arg(row + 1);
        table->addWidget(new QLabel(caption), row + 1, 0);
        for (int column = 0; const auto& [name, heading, accepts] : columns) {
            auto* box =
                described<QLineEdit>(QString("%1_box_%2").arg(name).arg(row + 1), caption + ' ' + heading);
            filter_keys(*box, accepts);
            // column still counts from 0 here; the increment in the next line then skips the
            // caption's column, so box 0 of a row stands in grid column 1.
            base_boxes_[row][column] = box;
            table->addWidget(box, row + 1, ++column);
        }
    }
    // Only the first row is limited, to 10 characters for the base and 4 for the offset; the step
    // and the other rows keep Qt's default.
    base_boxes_[0][base_column]->setMaxLength(10);
    base_boxes_[0][offset_column]->setMaxLength(4);
}

void TrunkSettingsPanel::add_edacs_frame()
{
    id_format_list_ = list_of("id_format_list", "ID Format", {"AFS", "Decimal"});
    add_frame("edacs_frame", "EDACS:")
        ->addRow("ID Format:", with_all_button(id_format_list_, "all_id_formats_button",
                                               std::bind_front(set_all_id_formats, std::ref(programming_))));
}

void TrunkSettingsPanel::show_type(TrunkType type)
{
    using enum TrunkType;
    group_ = trunk_group(type);
    // edacs_sct gets the blank page, while group_ keeps its real group for form and for later
    // calls.
    setCurrentIndex(int(type == edacs_sct ? TrunkGroup::none : group_));

    motorola_rows_->setRowVisible(preset_list_, type == motorola_type1);
    motorola_rows_->setRowVisible(blocks_row_, type == motorola_type1);
    show_custom_controls(true);
    // The rebanded types take these two as they find them.
    if (type == motorola_800 || type == motorola_type1 || type == motorola_900) {
        // After these two calls exactly one of the rows is in view, and control_channel goes by
        // it.
        motorola_rows_->setRowVisible(control_only_box_, type == motorola_900);
        motorola_rows_->setRowVisible(plan_list_, type != motorola_900);
    }
}

void TrunkSettingsPanel::show_form(const TrunkForm& form)
{
    // Both frames get the values, so the right ones are there whichever page is in view.
    for (const Signalling& controls : {motorola_, vhf_uhf_}) {
        controls.end_code_list->setCurrentIndex(form.end_code);
        controls.status_bit_box->setChecked(form.status_bit);
    }
    control_only_box_->setChecked(form.control_channel_only);
    plan_list_->setCurrentIndex(form.control_plan);
    preset_list_->setCurrentIndex(form.preset);
    show_fleet_map(form.fleet_map);
    // Later than the call in show_type, which shows these controls regardless of the preset, so
    // load_bank has to call show_type first.
    show_custom_controls(form.preset <= custom_fleet_map);
    for (int row = 0; row < base_boxes_.size(); ++row)
        for (int column = 0; QLineEdit * box : base_boxes_[row])
            box->setText(form.base_configs[row][column++]);
    id_format_list_->setCurrentIndex(form.id_format);
}

TrunkForm TrunkSettingsPanel::form() const
{
    // Groups without such controls read the Motorola pair, so that the values show_form put there
    // go back unchanged.
    const Signalling& controls = group_ == TrunkGroup::vhf_uhf ? vhf_uhf_ : motorola_;
    TrunkForm shown{
        .status_bit = controls.status_bit_box->isChecked(),
        .end_code = controls.end_code_list->currentIndex(),
        .control_channel_only = control_only_box_->isChecked(),
        .control_plan = plan_list_->currentIndex(),
        .preset = preset_list_->currentIndex(),
        .fleet_map = fleet_map(),
        .id_format = id_format_list_->currentIndex(),
    };
    for (int row = 0; row < base_boxes_.size(); ++row)
        std::ranges::transform(base_boxes_[row], shown.base_configs[row].begin(), &QLineEdit::text);
    return shown;
}

ControlChannel TrunkSettingsPanel::control_channel() const
{
    // Depends on the rows as show_type left them, not on the value of either control.
    return motorola_rows_->isRowVisible(plan_list_) ? ControlChannel::plan : ControlChannel::only;
}

TrunkConfigRow TrunkSettingsPanel::fleet_map() const
{
    TrunkConfigRow codes;
    std::ranges::transform(block_boxes_, codes.begin(), &QLineEdit::text);
    return codes;
}

// An empty row, as the "clr" button passes, empties the boxes and leaves the preset list as it is.
void TrunkSettingsPanel::show_fleet_map(const TrunkConfigRow& codes)
{
    for (int block = 0; block < fleet_map_blocks; ++block)
        block_boxes_[block]->setText(codes[block]);
}

void TrunkSettingsPanel::show_custom_controls(bool shown)
{
    for (QWidget* control : custom_controls_)
        control->setVisible(shown);
}

} // namespace qav
