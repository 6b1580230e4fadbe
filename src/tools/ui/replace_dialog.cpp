/*
 * Adds a choice of banks to the base class's form and hands both texts and that choice to
 * replace_in_tags().
 */
#include "tools/ui/replace_dialog.h"

#include "platform/ui/controls.h"
#include "tools/find_replace.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace qav {

ReplaceDialog::ReplaceDialog(Programming& programming, int cur_bank, Messages& messages, QWidget* parent)
    : ReplaceTextDialog("vervang", tag_length + 1, parent)
{
    auto* scope = new QGroupBox("Search:");
    auto* options = new QHBoxLayout(scope);
    auto* current_bank = named<QRadioButton>("current_bank_option", "Current Bank");
    options->addWidget(current_bank);
    options->addWidget(named<QRadioButton>("all_banks_option", "All Banks"));
    current_bank->setChecked(true);
    add_options(scope);

    // The option is read each time this runs, but `cur_bank` is a copy and stays the bank given at
    // the start. The two references must outlive the dialog.
    on_apply = [=, &programming, &messages](const QString& find, const QString& replacement) {
        const auto bank = current_bank->isChecked() ? std::optional(cur_bank) : std::nullopt;
        replace_in_tags(programming, {find, replacement, bank}, messages);
    };
}

} // namespace qav
