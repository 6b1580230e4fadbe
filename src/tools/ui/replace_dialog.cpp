#include "tools/ui/replace_dialog.h"

#include "platform/ui/controls.h"
#include "tools/find_replace.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qav {
namespace {

QLineEdit* add_text_box(QFormLayout& form, const QString& name, const QString& caption)
{
    auto* box = named<QLineEdit>(name);
    box->setMaxLength(tag_length + 1);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u'N') * (tag_length + 4));
    form.addRow(caption, box);
    return box;
}

} // namespace

ReplaceDialog::ReplaceDialog(Programming& programming, int cur_bank, Messages& messages, QWidget* parent)
    : Dialog("vervang", "Replace Text Tag:", parent)
{
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    auto* find_box = add_text_box(*form, "find_box", "Find What:");
    auto* replacement_box = add_text_box(*form, "replacement_box", "Replace With:");

    auto* scope = new QGroupBox("Search:");
    auto* options = new QHBoxLayout(scope);
    auto* current_bank = named<QRadioButton>("current_bank_option", "Current Bank");
    options->addWidget(current_bank);
    options->addWidget(named<QRadioButton>("all_banks_option", "All Banks"));
    current_bank->setChecked(true);
    form->addRow(scope);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button("apply_button", "Apply", [=, &programming, &messages] {
        const auto bank = current_bank->isChecked() ? std::optional(cur_bank) : std::nullopt;
        replace_in_tags(programming, {find_box->text(), replacement_box->text(), bank}, messages);
    }));
    buttons->addWidget(button("close_button", "Close", [this] { accept(); }));
    form->addRow(buttons);
}

} // namespace qav
