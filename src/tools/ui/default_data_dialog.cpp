/*
 * Edits defaults in the Settings, one row for each listed column: the tick says whether the
 * default is used, the list gives its value. The controls are loaded when the dialog is built and
 * written back only when it is accepted, through references into the Settings, which must
 * therefore outlive the dialog.
 */
#include "tools/ui/default_data_dialog.h"

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

namespace qav {
namespace {

struct Row {
    DefaultColumn column;
    const char* name;
    const char* caption;
    // The texts for the values 0 and 1, in that order, since the list position is what gets
    // stored. For the delay, "2" is thus stored as 1.
    const char* off = "Off";
    const char* on = "On";
};

/// The beep alert and the tone have a default too, which only defdata.ini can set.
constexpr Row rows[] = {
    {DefaultColumn::trunk, "trunk", "Trunk:"},
    {DefaultColumn::delay, "delay", "Delay Time:", "None", "2"},
    {DefaultColumn::lockout, "lockout", "Lockout:"},
    {DefaultColumn::attenuator, "attenuator", "Attenuator:"},
    {DefaultColumn::line_out, "record", "Record Out:"},
};

} // namespace

DefaultDataDialog::DefaultDataDialog(Settings& settings, QWidget* parent)
    : Dialog("defdata", "Default data per channel:", parent)
{
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    for (const Row& row : rows) {
        int& use = settings.defdata_use[row.column];
        int& value = settings.defdata_values[row.column];

        auto* tick = named<QCheckBox>(row.name + QString("_tick"), row.caption);
        tick->setChecked(use == 1);
        auto* list = described<QComboBox>(row.name + QString("_list"), row.caption);
        list->addItems({row.off, row.on});
        list->setMinimumContentsLength(20); // leaves room for the window's title
        // Another value, such as 5, selects nothing instead of passing for one of the two.
        list->setCurrentIndex(value == 0 || value == 1 ? value : -1);
        form->addRow(tick, list);

        connect(this, &QDialog::accepted, this, [tick, list, &use, &value] {
            use = tick->isChecked();
            // With nothing selected the index is -1 and the old value stays: a 5 survives Ok
            // unless the user picks an entry.
            if (list->currentIndex() >= 0)
                value = list->currentIndex();
        });
    }

    auto* ok = button("ok_button", "OK", [this] { accept(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    form->addRow(buttons);
    ok->setDefault(true);
}

} // namespace qav
