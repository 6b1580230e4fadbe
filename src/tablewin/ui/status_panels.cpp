/*
 * Keeps the status bar in step with the sheet by rewriting its labels on the sheet's signals. A
 * move refreshes the help and both channel numbers, and a shown sheet refreshes the two bank
 * panels. A switch to the dummy bank puts a notice in place of the help, until the next move.
 */
#include "tablewin/ui/status_panels.h"

#include "platform/ui/controls.h"

#include <QLabel>

namespace qav {
namespace {

constexpr auto dummy_notice =
    "Data in dummy bank is for temporary storage only! Data is not saved nor send to scanner.";

} // namespace

StatusPanels::StatusPanels(const Sheet& sheet) : sheet_(sheet), help_(plain_label("help_panel"))
{
    // Two lines whatever the text, so that the grid does not jump from column to column.
    help_->setWordWrap(true);
    help_->setFixedHeight(2 * fontMetrics().lineSpacing() + 2);
    // Ignored keeps a long help text from widening the window; the stretch of 1 below gives the
    // label the room that the panels leave.
    help_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    help_->setIndent(4);
    addPermanentWidget(help_, 1);

    bank_map_ = add_panel("bank_map_panel", "Banks in use", "1-2-3-4-5-6-7-8-9-10-D");
    bank_ = add_panel("bank_panel", "Current bank", "Dummy Bank");
    add_panel("spare_panel", {}, {});
    current_channel_ = add_panel("current_panel", "Current channel", "500");
    corner_channel_ = add_panel("corner_panel", "Other end of the selection", "500");

    connect(&sheet, &Sheet::moved, this, &StatusPanels::show_col_help);
    connect(&sheet, &Sheet::shown, this, &StatusPanels::show_bank_status);
    connect(&sheet, &Sheet::bank_switched, this, [this] {
        if (sheet_.cur_bank() == dummy_bank)
            help_->setText(dummy_notice);
    });
    show_col_help();
    show_bank_status();
}

QLabel* StatusPanels::add_panel(const QString& name, const QString& tip, const QString& widest)
{
    QLabel* panel = plain_label(name);
    panel->setToolTip(tip);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAlignment(Qt::AlignCenter);
    // The sample text and two spare letters fix the width, so the panels stay put as their
    // contents change.
    panel->setFixedWidth(fontMetrics().horizontalAdvance(widest + "MM"));
    addPermanentWidget(panel);
    return panel;
}

void StatusPanels::show_col_help()
{
    const int bank = sheet_.cur_bank();
    help_->setText(sheet_.current_column().help);
    current_channel_->setNum(channel_number(bank, sheet_.grid().current().row));
    corner_channel_->setNum(channel_number(bank, sheet_.grid().corner().row));
}

void StatusPanels::show_bank_status()
{
    const int bank = sheet_.cur_bank();
    bank_map_->setText(bank_map(sheet_.programming()));
    // Banks count from 0 inside, so bank 0 reads "Bank 1".
    bank_->setText(bank == dummy_bank ? "Dummy Bank" : QString("Bank %1").arg(bank + 1));
}

} // namespace qav
