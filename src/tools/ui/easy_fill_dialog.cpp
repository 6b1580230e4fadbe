/*
 * Collects a channel range and the fields to fill it with, and passes them to easy_fill as one
 * EasyFill. Each field has a row made by add_row, whose tick decides whether chosen_fill takes the
 * field over. Changes to the range, the ticks and the code lists end in enable_apply, which needs
 * the Apply button to exist. Apply writes straight into the caller's Programming, which must
 * outlive the dialog, and Cancel does not take that back.
 */
#include "tools/ui/easy_fill_dialog.h"

#include "platform/numbers.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_boxes.h"
#include "tables/codes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace qav {
namespace {

constexpr const char* smart_info[] = {
    " With Easy Fill you can setup a bank with ascending frequencies. Enter a start frequency and a step and "
    "QAV will calculate all remaining frequencies.",
    "Example: Start = 88.00 and step = 100 kHz will fill the bank with 88.00 - 88.10 - 88.20 - 88.30 etc.",
};

/// A field that is filled from a short list.
struct ListRow {
    QString name;
    QString caption;
    QStringList items;
    // One code for each item, in the same order: the item is shown, the code is what goes into the
    // fill.
    QStringList codes;
    QString unit = {};
    // The position selected at first. For the delay it is 1, the entry "2".
    int first_choice = 0;
};

QStringList step_items()
{
    return {"5.0", "6.25", "12.5", "25.0"};
}

// Serves only the fields in this table. at() throws for others, such as the frequency and the
// tone, which have rows of their own making.
ListRow list_row(Field field)
{
    const QStringList off_on = {"OFF", "ON"};
    const QStringList positions = {"0", "1"};
    const std::map<Field, ListRow> rows = {
        {Field::trunk, {"trunk", "Trunk:", off_on, positions}},
        {Field::delay, {"delay", "Delay Time:", {"None", "2"}, positions, "sec.", 1}},
        {Field::line_out, {"record", "Record:", off_on, positions}},
        {Field::lockout, {"lockout", "Lockout:", off_on, positions}},
        {Field::attenuator, {"attenuator", "Att:", off_on, positions}},
        {Field::mode, {"mode", "Mode:", {"FM", "AM", "NFM"}, {"0", "2", "3"}}},
        {Field::step, {"step", "Step:", step_items(), {"0", "8", "3", "4"}, "kHz"}},
    };
    return rows.at(field);
}

/// Pasted text may hold others, which are mended when it is stored.
bool can_be_typed(QChar c)
{
    // Refuses what lies beyond the tilde as well as the listed characters: '#' passes, '&' and 'é'
    // do not.
    return c <= u'~' && !QLatin1String("\"&<>@[\\]^`{|}").contains(c);
}

QValidator* only(const QString& characters, QObject* owner)
{
    // The characters go unescaped into a bracket expression, so "0-9" is a range and a literal
    // hyphen must come last, as in "0-9.-". Only the characters are checked, not the form of the
    // number: "1-2." passes, and so does an empty text.
    return new QRegularExpressionValidator(QRegularExpression('[' + characters + "]*"), owner);
}

QLineEdit* number_box(const QString& name, const QString& meaning, const QString& characters, int length)
{
    auto* box = described<QLineEdit>(name, meaning);
    box->setValidator(only(characters, box));
    box->setMaxLength(length);
    // Leaves room for two digits more than the length, and for six at least: a length of 3 gives
    // six, one of 10 gives twelve.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(u'0') * (std::max(length, 4) + 2));
    return box;
}

QWidget* info_frame()
{
    auto* frame = new QGroupBox("Smart Info:");
    auto* lines = new QVBoxLayout(frame);
    for (const char* text : smart_info) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        lines->addWidget(label);
    }
    return frame;
}

} // namespace

EasyFillDialog::EasyFillDialog(Programming& programming, int cur_bank, FillRange range, QWidget* parent)
    : Dialog("easy2", "Zazu Vevi VEvavA", parent), programming_(programming)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(range_frame(cur_bank));
    layout->addWidget(fields_frame());
    layout->addLayout(button_row());
    layout->addWidget(info_frame());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // This comes last because setText emits textChanged, and enable_apply then uses apply_button_,
    // which button_row creates.
    show_range(range);
}

QWidget* EasyFillDialog::range_frame(int cur_bank)
{
    auto* frame = new QGroupBox("Select Channel Range:");
    auto* row = new QHBoxLayout(frame);
    const auto add_box = [&](const QString& name, const QString& caption, int length) {
        auto* box = number_box(name, caption, "0-9", length);
        connect(box, &QLineEdit::textChanged, this, &EasyFillDialog::enable_apply);
        row->addWidget(new QLabel(caption));
        row->addWidget(box);
        return box;
    };
    from_box_ = add_box("from_box", "From channel:", 3);
    to_box_ = add_box("to_box", "To channel:", 4);
    row->addStretch();
    // Goes to the whole of the current bank, whatever range the dialog was opened with.
    row->addWidget(
        button("default_button", "Default", [this, cur_bank] { show_range(whole_bank(cur_bank)); }));
    row->addWidget(button("all_button", "All Channels", [this] { show_range({1, scanner_channels}); }));
    return frame;
}

QWidget* EasyFillDialog::fields_frame()
{
    auto* frame = new QGroupBox("Fill Range With:");
    auto* columns = new QHBoxLayout(frame);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    columns->addLayout(left);
    columns->addSpacing(2 * fontMetrics().height());
    columns->addLayout(right);

    add_frequency_row(*left);
    add_tag_row(*left);
    add_list_rows(*left, {Field::trunk, Field::delay, Field::line_out});
    add_tone_row(*right);
    add_list_rows(*right, {Field::lockout, Field::attenuator, Field::mode, Field::step});
    return frame;
}

QLayout* EasyFillDialog::button_row()
{
    apply_button_ = button("apply_button", "Apply", [this] { apply(); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(apply_button_);
    row->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    // Ok fills the range even when Apply has just done so and is disabled.
    row->addWidget(button("ok_button", "Ok", [this] {
        apply();
        accept();
    }));
    return row;
}

void EasyFillDialog::add_frequency_row(QFormLayout& column)
{
    const QString characters = "0-9.-";
    start_box_ = number_box("start_box", "Start frequency in MHz", characters, 10);
    start_box_->setText("0400.0000");
    spacing_list_ = described<QComboBox>("spacing_list", "Frequency step in kHz");
    // The completer and the validator belong to the line edit inside the combo box, which exists
    // only once it is editable, so this must precede them.
    spacing_list_->setEditable(true);
    // Otherwise Enter would add a typed step to the list.
    spacing_list_->setInsertPolicy(QComboBox::NoInsert);
    spacing_list_->setCompleter(nullptr); // it would turn a typed "12" into "12.5"
    spacing_list_->setValidator(only(characters, spacing_list_));
    spacing_list_->setMinimumContentsLength(5);
    spacing_list_->addItems(step_items());
    add_row(column, Field::frequency, "frequency", "Frequency:",
            {new QLabel("Start:"), start_box_, new QLabel("MHz"), new QLabel("Step:"), spacing_list_,
             new QLabel("kHz")});
}

void EasyFillDialog::add_tag_row(QFormLayout& column)
{
    tag_box_ = described<QLineEdit>("tag_box", "Tag");
    filter_keys(*tag_box_, can_be_typed);
    tag_box_->setMaxLength(tag_length + 1);
    tag_box_->setMinimumWidth(fontMetrics().horizontalAdvance(u'N') * (tag_length + 2));
    series_box_ = named<QCheckBox>("series_box", "Fill Series");
    add_row(column, Field::tag, "tag",
            "Tag:", {tag_box_, length_label("tag_length_label", *tag_box_), series_box_});
}

void EasyFillDialog::add_tone_row(QFormLayout& column)
{
    tone_list_ = described<QComboBox>("tone_list", "PL/DPL");
    // The code is kept as the item's data, because the list starts at first_ctcss_tone and a
    // position need not equal its code.
    for (int code = first_ctcss_tone; code <= last_tone; ++code)
        tone_list_->addItem(tone_text(QString::number(code)), code);
    increase_box_ = described<QCheckBox>("increase_box", "Auto Increase Tone Setting");
    increase_box_->setToolTip(increase_box_->accessibleName());
    add_row(column, Field::tone, "tone", "PL/DPL:", {tone_list_, increase_box_});
}

// Fills code_lists_, from which chosen_fill later takes the codes, so a field added here needs no
// further line there.
void EasyFillDialog::add_list_rows(QFormLayout& column, std::initializer_list<Field> fields)
{
    for (const Field field : fields) {
        const ListRow row = list_row(field);
        auto* list = code_lists_[field] = described<QComboBox>(row.name + "_list", row.caption);
        list->setMinimumContentsLength(5);
        for (int item = 0; item < row.items.size(); ++item)
            list->addItem(row.items[item], row.codes[item]);
        list->setCurrentIndex(row.first_choice);
        // activated is emitted for the user's choices only, not for the setCurrentIndex above.
        connect(list, &QComboBox::activated, this, &EasyFillDialog::enable_apply);
        add_row(column, field, row.name, row.caption, {list, new QLabel(row.unit)});
    }
}

// Registers the field's tick in ticks_. chosen_fill looks ticks up with at(), which throws for a
// field that never got a row.
void EasyFillDialog::add_row(QFormLayout& column, Field field, const QString& name, const QString& caption,
                             std::initializer_list<QWidget*> controls)
{
    auto* tick = ticks_[field] = named<QCheckBox>(name + "_tick", caption);
    connect(tick, &QCheckBox::toggled, this, &EasyFillDialog::enable_apply);
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls)
        row->addWidget(control);
    row->addStretch();
    column.addRow(tick, row);
}

void EasyFillDialog::show_range(FillRange range)
{
    from_box_->setText(QString::number(range.from));
    to_box_->setText(QString::number(range.to));
}

// Reads the controls without changing them. A field without a tick keeps what a new EasyFill holds
// for it.
EasyFill EasyFillDialog::chosen_fill() const
{
    const auto ticked = [this](Field field) { return ticks_.at(field)->isChecked(); };
    EasyFill fill;
    // Works on the numbers as typed, so the result can differ from the boxes until apply() shows
    // it there.
    fill.range = corrected({leading_int(from_box_->text()), leading_int(to_box_->text())});
    if (ticked(Field::frequency))
        fill.frequencies = {start_box_->text(), spacing_list_->currentText()};
    if (ticked(Field::tag))
        fill.tags = {tag_box_->text(), series_box_->isChecked()};
    if (ticked(Field::tone))
        fill.tones = {tone_list_->currentData().toInt(), increase_box_->isChecked()};
    // Takes the code stored with the selected item, not its text: "6.25" in the step list gives
    // "8".
    for (const auto& [field, list] : code_lists_)
        if (ticked(field))
            fill.codes[field] = list->currentData().toString();
    return fill;
}

void EasyFillDialog::apply()
{
    // The corrected step goes back into the box first, as chosen_fill reads it from there.
    spacing_list_->setEditText(corrected_step(spacing_list_->currentText()));
    const EasyFill fill = chosen_fill();
    show_range(fill.range);
    // Must follow show_range: a corrected range changes the boxes, and their textChanged signal
    // would enable the button again.
    apply_button_->setEnabled(false);
    easy_fill(programming_, fill);
}

void EasyFillDialog::enable_apply()
{
    apply_button_->setEnabled(true);
}

} // namespace qav
