#include "platform/ui/replace_text_dialog.h"

#include "platform/ui/controls.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qav {

ReplaceTextDialog::ReplaceTextDialog(const QString& name, int max_length, Replace replace, QWidget* parent,
                                     QWidget* options)
    : Dialog(name, "Replace Text Tag:", parent)
{
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    const auto add_box = [&](const char* box_name, const char* caption) {
        auto* box = named<QLineEdit>(box_name);
        box->setMaxLength(max_length);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u'N') * (max_length + 3));
        form->addRow(caption, box);
        return box;
    };
    const QLineEdit* find_box = add_box("find_box", "Find What:");
    const QLineEdit* replacement_box = add_box("replacement_box", "Replace With:");
    if (options)
        form->addRow(options);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(
        button("apply_button", "Apply", [=] { replace(find_box->text(), replacement_box->text()); }));
    buttons->addWidget(button("close_button", "Close", [this] { accept(); }));
    form->addRow(buttons);
}

} // namespace qav
