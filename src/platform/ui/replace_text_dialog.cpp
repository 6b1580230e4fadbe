/*
 * Builds a form of two text boxes above a row of buttons, where Apply passes both texts to
 * on_apply. A derived class can put its own options above the buttons with add_options(). Set
 * on_apply before the dialog is used, as calling an empty std::function throws.
 */
#include "platform/ui/replace_text_dialog.h"

#include "platform/ui/controls.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qav {

ReplaceTextDialog::ReplaceTextDialog(const QString& name, int max_length, QWidget* parent)
    : Dialog(name, "Replace Text Tag:", parent), form_(new QFormLayout(this))
{
    form_->setSizeConstraint(QLayout::SetFixedSize);
    const auto add_box = [&](const char* box_name, const char* caption) {
        auto* box = named<QLineEdit>(box_name);
        box->setMaxLength(max_length);
        // Room for the longest text in a wide letter, and three more: a limit of 16 gives 19
        // widths of "N".
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u'N') * (max_length + 3));
        form_->addRow(caption, box);
        return box;
    };
    const QLineEdit* find_box = add_box("find_box", "Find What:");
    const QLineEdit* replacement_box = add_box("replacement_box", "Replace With:");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(
        button("apply_button", "Apply", [=, this] { on_apply(find_box->text(), replacement_box->text()); }));
    buttons->addWidget(button("close_button", "Close", [this] { accept(); }));
    form_->addRow(buttons);
}

void ReplaceTextDialog::add_options(QWidget* options)
{
    // The buttons are the last row and move down: of three rows, the options take index 2.
    form_->insertRow(form_->rowCount() - 1, options);
    // Found by its object name, which must match the one given in the constructor.
    QWidget* previous = findChild<QLineEdit*>("replacement_box");
    for (QWidget* control : options->findChildren<QWidget*>())
        setTabOrder(std::exchange(previous, control), control);
}

} // namespace qav
