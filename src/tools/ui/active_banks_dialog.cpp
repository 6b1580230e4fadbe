/*
 * Shows two rows of bank check boxes, one for scanning and one for searching, and writes them into
 * the caller's Programming only when the dialog is accepted. The Clr and All buttons change just
 * the boxes, so Cancel leaves the flags untouched. The Programming must outlive the dialog, as the
 * handlers hold references into it.
 */
#include "tools/ui/active_banks_dialog.h"

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qav {

ActiveBanksDialog::ActiveBanksDialog(Programming& programming, QWidget* parent)
    : Dialog("ACTBANK", "Active Banks:", parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* frame = new QGroupBox;
    layout->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    add_row(*grid, "scan", "Scanbank:", programming.scan_banks_on);
    add_row(*grid, "search", "Searchbank:", programming.search_banks_on);

    auto* ok = button("ok_button", "Ok", [this] { accept(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    layout->addLayout(buttons);
    ok->setDefault(true);
}

void ActiveBanksDialog::add_row(QGridLayout& grid, const QString& name, const QString& caption,
                                Table<int, numbanks>& flags)
{
    QList<QCheckBox*> boxes;
    for (int bank = 0; bank < numbanks; ++bank) {
        const QString number = QString::number(bank + 1);
        auto* box = boxes.emplace_back(named<QCheckBox>(name + "_box_" + number, number));
        box->setAccessibleName(caption + u' ' + number);
        // Only 1 counts as on. Ok writes back 0 or 1, so a flag of 2 shows unticked and is stored
        // as 0.
        box->setChecked(flags[bank] == 1);
        connect(this, &QDialog::accepted, this, [box, &flag = flags[bank]] { flag = box->isChecked(); });
    }
    // Holds its own copy of the list of pointers, because the buttons call it after add_row has
    // returned.
    const auto set_all = [boxes](bool on) {
        for (QCheckBox* box : boxes)
            box->setChecked(on);
    };

    // An empty grid already counts one row, so the two calls use rows 1 and 2.
    const int row = grid.rowCount();
    int column = 0;
    grid.addWidget(new QLabel(caption), row, column++);
    grid.addWidget(button(name + "_clear_button", "Clr", [set_all] { set_all(false); }), row, column++);
    for (QCheckBox* box : boxes)
        grid.addWidget(box, row, column++);
    grid.addWidget(button(name + "_all_button", "All", [set_all] { set_all(true); }), row, column);
}

} // namespace qav
