/*
 * Offers the kinds of CSV export as radio buttons and runs the chosen one when Ok is pressed. The
 * number of the kind is the button's id, so the checked id converts straight back to the kind to
 * export.
 */
#include "files/ui/csv_export_dialog.h"

#include "files/csv_export.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qav {
namespace {

// One entry makes one option, in this order from top to bottom. A kind may appear only once,
// because its number has to be unique among the button ids.
constexpr struct {
    ExportKind kind;
    const char* name;
    const char* caption;
} choices[] = {
    {ExportKind::current_bank, "current_bank_option", "Export Current Bank"},
    {ExportKind::all_banks, "all_banks_option", "Export All Memory Banks"},
    {ExportKind::search_ranges, "search_option", "Export Search/Edge Data"},
    {ExportKind::current_talkgroups, "current_talkgroups_option", "Export Trunk Id's (current bank)"},
    {ExportKind::all_talkgroups, "all_talkgroups_option", "Export Trunk Id's (all banks)"},
};

} // namespace

CsvExportDialog::CsvExportDialog(const Programming& programming, int cur_bank, Platform& platform,
                                 QWidget* parent)
    : Dialog("expcsvd", "Export CSV data", parent)
{
    auto* options = new QGroupBox("Options:");
    auto* column = new QVBoxLayout(options);
    auto* kinds = new QButtonGroup(this);
    for (const auto& [kind, name, caption] : choices) {
        auto* option = named<QRadioButton>(name, caption);
        kinds->addButton(option, int(kind));
        column->addWidget(option);
    }
    // With one option checked from the start, the group has a valid id whenever Ok is pressed.
    kinds->button(int(ExportKind::current_bank))->setChecked(true);

    // `programming` and `platform` are held by reference and must outlive the dialog. The dialog
    // closes only when the export reports success; otherwise the user can choose again or cancel.
    auto* ok_button = button("ok_button", "Ok", [this, kinds, cur_bank, &programming, &platform] {
        const auto kind = ExportKind(kinds->checkedId());
        if (export_csv(programming, kind, cur_bank, platform.file_dialogs, platform.messages))
            accept();
    });
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    buttons->addWidget(ok_button);

    auto* layout = new QHBoxLayout(this);
    // Keeps the window at the size its layout asks for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(options);
    layout->addLayout(buttons);
    ok_button->setDefault(true);
}

} // namespace qav
