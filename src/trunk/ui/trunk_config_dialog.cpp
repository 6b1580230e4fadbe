/*
 * Edits one bank's trunk type and settings at a time. load_bank and store_bank carry the data
 * between the tables and the panel for shown_bank_, and switching tabs, managing banks and closing
 * are built from that pair. The type code is the exception: change_type writes it to the tables at
 * once, so shown_type reads it there and not from the list.
 */
#include "trunk/ui/trunk_config_dialog.h"

#include "platform/ui/controls.h"
#include "trunk/ui/trunk_settings_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTabBar>

namespace qav {

TrunkConfigDialog::TrunkConfigDialog(Programming& programming, ManageBanks manage_banks, QWidget* parent)
    : Dialog("trunkconfig", "Trunk Configuration", parent), programming_(programming),
      type_list_(named<QComboBox>("type_list")), panel_(new TrunkSettingsPanel(programming))
{
    auto* tabs = described<QTabBar>("bank_tabs", "Bank");
    tabs->setUsesScrollButtons(false);
    for (int bank = 0; bank < numbanks; ++bank)
        tabs->addTab(QString("Bank %1").arg(bank_letter(bank)));
    // Connected only once the tabs exist: adding the first one already emits currentChanged, and
    // the handler would store the still empty form into bank 0.
    connect(tabs, &QTabBar::currentChanged, this, [this](int bank) {
        // The tab has changed by now but shown_bank_ has not, so this still stores the bank being
        // left.
        store_bank();
        shown_bank_ = bank;
        load_bank();
    });

    for (const char* name : trunk_type_names)
        type_list_->addItem(name);
    type_list_->setMaxVisibleItems(type_list_->count());
    // activated comes only from the user's choice, so load_bank can set the index without ending
    // up in change_type.
    connect(type_list_, &QComboBox::activated, this, [this](int type) { change_type(TrunkType(type)); });
    auto* type_row = new QFormLayout;
    type_row->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    type_row->addRow("Trunk Type:", type_list_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button("banks_button", "Copy/Move/Swap Banks", [this, manage_banks] {
        store_bank();
        manage_banks(this);
        load_bank();
    }));
    buttons->addWidget(button("clear_button", "Clear This Bank", [this] {
        // Nothing is stored first, because the values on screen are the ones to be thrown away.
        clear_trunk_bank(programming_, shown_bank_);
        load_bank();
    }));
    buttons->addStretch();
    buttons->addWidget(button("close_button", "Close", [this] { accept(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(type_row);
    layout->addWidget(panel_);
    layout->addLayout(buttons);
    setFixedSize(sizeHint()); // while every row is still there, so that no type resizes the window

    load_bank();
}

void TrunkConfigDialog::done(int result)
{
    store_bank();
    Dialog::done(result);
}

void TrunkConfigDialog::load_bank()
{
    type_list_->setCurrentIndex(int(shown_type()));
    panel_->show_type(shown_type());
    panel_->show_form(load_trunk_bank(programming_, shown_bank_));
    // Read back from the boxes, since a box with a length limit may cut what it was given, and
    // change_type would take the difference for an edit.
    loaded_ = panel_->form();
}

void TrunkConfigDialog::store_bank()
{
    store_trunk_bank(programming_, shown_bank_, panel_->form(), panel_->control_channel());
}

void TrunkConfigDialog::change_type(TrunkType type)
{
    // Compared before the new code goes into the tables, since shown_type reads them.
    const bool other_group = trunk_group(type) != trunk_group(shown_type());
    // The fleet map and the first base configuration share their cells. Storing what was not even edited
    // would let a mere pass through the list with the arrow keys force the one into the form of the other.
    if (other_group && panel_->form() != loaded_)
        store_bank();
    programming_.trunk_types[shown_bank_] = trunk_type_code(type);
    if (other_group)
        load_bank();
    else
        panel_->show_type(type);
}

} // namespace qav
