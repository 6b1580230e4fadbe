/*
 * Keeps two lists, a choice of operation and a pending flag in step. Changing a list or clicking
 * an operation marks the choice as pending and enables Apply. apply() hands both positions to the
 * derived class's carry_out(), refills the lists from entries(), which the operation may have
 * changed, and clears the mark. A derived constructor adds its rows first and calls start() last,
 * because start() calls the virtual entries() and sets the tab order over the rows present by
 * then.
 */
#include "platform/ui/rearrange_dialog.h"

#include "platform/ui/controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qav {

RearrangeDialog::RearrangeDialog(const QString& name, const QString& title, QWidget* parent)
    : Dialog(name, title, parent), form_(new QFormLayout), from_list_(named<QComboBox>("from_list")),
      to_list_(named<QComboBox>("to_list")),
      apply_button_(button("apply_button", "&Apply", [this] { apply(); }))
{
    form_->addRow("From:", from_list_);
    form_->addRow("To:", to_list_);
    for (QComboBox* list : {from_list_, to_list_}) {
        list->setMinimumContentsLength(40);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // This signal also fires when code changes the index, so fill_lists() marks the choice as
        // pending; that is why start() and apply() call clear_pending() after filling, not before.
        connect(list, &QComboBox::currentIndexChanged, this, &RearrangeDialog::mark_pending);
    }

    auto* options = new QGroupBox("Option:");
    operation_ = add_choices(*new QHBoxLayout(options),
                             {{"copy_option", "&Copy"}, {"move_option", "&Move"}, {"swap_option", "&Swap"}});
    // idClicked reports the user's clicks only, not a setChecked() in code.
    connect(operation_, &QButtonGroup::idClicked, this, &RearrangeDialog::mark_pending);

    auto* commands = new QGroupBox("Commands:");
    auto* buttons = new QHBoxLayout(commands);
    buttons->addWidget(apply_button_);
    buttons->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    buttons->addWidget(button("ok_button", "Ok", [this] {
        // With nothing pending apply() is not called and the dialog just closes; if carry_out()
        // refuses, it stays open.
        if (!apply_pending_ || apply())
            accept();
    }));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(form_);
    layout->addWidget(options);
    layout->addWidget(commands);
}

void RearrangeDialog::start()
{
    fill_lists(0, 0);
    clear_pending();

    // The rows that were added to the form come before the operation, for the Tab key as for the eye.
    QWidget* previous = to_list_;
    // Chains a row's widget and its direct children behind `previous`, which moves on with each
    // control. Those that Tab cannot reach, or that pass their focus to another widget, are left
    // out.
    const auto follow = [&previous](QWidget* group) {
        for (QWidget* control :
             QWidgetList{group} + group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->focusPolicy() & Qt::TabFocus && !control->focusProxy())
                setTabOrder(std::exchange(previous, control), control);
    };
    // Rows 0 and 1 are the two lists. Each later row must have a widget in its field place, since
    // a bare layout there would give null.
    for (int row = 2; row < form_->rowCount(); ++row)
        follow(form_->itemAt(row, QFormLayout::FieldRole)->widget());
}

void RearrangeDialog::mark_pending()
{
    apply_pending_ = true;
    apply_button_->setEnabled(true);
}

void RearrangeDialog::clear_pending()
{
    apply_pending_ = false;
    apply_button_->setEnabled(false);
}

QButtonGroup* RearrangeDialog::add_scope(std::initializer_list<Choice> choices)
{
    auto* frame = new QGroupBox;
    QButtonGroup* group = add_choices(*new QHBoxLayout(frame), choices);
    form_->addRow(frame);
    // The button that loses its mark is reported too, so only the newly chosen one refills the
    // lists. The first button was checked before this connection, so entries() is not called while
    // the derived constructor is still adding rows.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool chosen) {
        if (chosen)
            fill_lists(0, 0);
    });
    return group;
}

QButtonGroup* RearrangeDialog::add_choices(QBoxLayout& layout, std::initializer_list<Choice> choices)
{
    auto* group = new QButtonGroup(this);
    for (const Choice& choice : choices) {
        auto* option = named<QRadioButton>(choice.name, choice.caption);
        // The id is the number of buttons already in the group: 0, 1, 2. apply() casts the
        // operation's id to Rearrangement, so the order of the options must match that enum.
        group->addButton(option, int(group->buttons().size()));
        layout.addWidget(option);
    }
    group->button(0)->setChecked(true);
    return group;
}

void RearrangeDialog::fill_lists(int from, int to)
{
    const QStringList items = entries();
    for (const auto& [list, selected] : {std::pair(from_list_, from), std::pair(to_list_, to)}) {
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(selected);
    }
}

bool RearrangeDialog::apply()
{
    const int from = from_list_->currentIndex();
    const int to = to_list_->currentIndex();
    // An entry paired with itself needs no work and counts as success, so Ok closes the dialog.
    // Two empty lists, both at -1, end here as well.
    if (from == to) {
        apply_pending_ = false;
        return true;
    }
    if (!carry_out(Rearrangement(operation_->checkedId()), from, to))
        return false;
    // The entries may read differently now; both lists return to the positions they had.
    fill_lists(from, to);
    clear_pending();
    return true;
}

} // namespace qav
