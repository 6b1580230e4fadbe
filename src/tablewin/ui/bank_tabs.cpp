#include "tablewin/ui/bank_tabs.h"

#include "platform/text.h"
#include "platform/ui/controls.h"

#include <QMenu>

namespace qav {

BankTabs::BankTabs(Sheet& sheet, QMenu& view_menu) : sheet_(sheet)
{
    setObjectName("bank_tabs");
    setAccessibleName("Bank");
    setExpanding(false);
    setDrawBase(false);
    for (int bank = 0; bank <= dummy_bank; ++bank) {
        addTab({});
        QAction* entry = entries_.addAction(QString());
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, bank] { sheet_.switch_bank(bank); });
    }
    view_menu.insertActions(view_menu.actions().value(0), entries_.actions());

    connect(this, &QTabBar::currentChanged, &sheet, &Sheet::switch_bank);
    connect(&sheet, &Sheet::shown, this, &BankTabs::follow_sheet);
    follow_sheet();
}

void BankTabs::set_captions(Captions captions)
{
    numbered_ = captions == Captions::numbered_with_dummy;
    if (captions == Captions::lettered_with_dummy)
        dummy_prefix_ = "D: ";
    else if (numbered_)
        dummy_prefix_.clear();
    follow_sheet();
}

void BankTabs::follow_sheet()
{
    for (int bank = 0; bank <= dummy_bank; ++bank) {
        const QString name =
            literal_caption(elided_name(sheet_.programming().bank_names[bank], fontMetrics()));
        const QString mark = numbered_ ? QString::number(bank + 1) : QString(bank_letter(bank));
        const QString caption = bank == dummy_bank ? dummy_prefix_ + name : mark + ": " + name;
        if (tabText(bank) != caption) // each new text lays all tabs out again
            setTabText(bank, caption);
        entries_.actions().at(bank)->setText(without_leading_blanks(name));
    }
    setCurrentIndex(sheet_.cur_bank());
    entries_.actions().at(sheet_.cur_bank())->setChecked(true);
}

} // namespace qav
