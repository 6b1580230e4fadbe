/*
 * Offers the printouts as radio buttons, lets the user set up the caller's printer, and hands the
 * pages of the chosen printout to print_pages. The table of options drives the buttons, and a
 * button's id in the group is its Choice, which print_choice casts back. Set-up and printing share
 * the printer and approved_file_, which spares the user a second question about the same file.
 */
#include "tools/print/ui/print_dialog.h"

#include "platform/file_dialogs.h"
#include "platform/ui/controls.h"
#include "tools/print/ui/print_job.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace qav {
namespace {

using print::Choice;

struct Option {
    Choice choice;
    const char* name;
    const char* caption;
};

constexpr Option options[] = {
    {Choice::all_talkgroups, "all_talkgroups_option", "All trunk ID's / Tag's"},
    {Choice::bank_talkgroups, "bank_talkgroups_option", "Trunk ID's from active bank"},
    {Choice::all_banks, "all_banks_option", "All Memory Banks"},
    {Choice::active_bank, "active_bank_option", "Active Bank"},
    {Choice::search_ranges, "search_option", "Search / Edge Data"},
    {Choice::bandplan, "bandplan_option", "Bandplan"},
};

// The active bank is offered only up to and including dummy_bank. The band plan is not offered at
// all: its button is made, but stays hidden.
bool is_offered(Choice choice, int cur_bank)
{
    return choice != Choice::bandplan && (choice != Choice::active_bank || cur_bank <= dummy_bank);
}

} // namespace

PrintDialog::PrintDialog(print::Source source, int cur_bank, QPrinter& printer, Messages& messages,
                         QWidget* parent)
    : Dialog("printie", "Let's Print...", parent), source_(std::move(source)), cur_bank_(cur_bank),
      printer_(printer), messages_(messages), choices_(new QButtonGroup(this))
{
    printer_.setDocName("Qavmatic");

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(choices_frame());

    auto* print_button = button("print_button", "Print", [this] { print_choice(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print_button);
    buttons->addWidget(button("setup_button", "Setup Printer", [this] { set_up_printer(); }));
    buttons->addWidget(button("cancel_button", "Cancel", [this] { reject(); }));
    layout->addLayout(buttons);
    print_button->setDefault(true);
    // choice_for must give a choice that is listed in the options, or no button is checked and
    // this pointer is null.
    choices_->checkedButton()->setFocus(); // only from there do the arrow keys choose
}

QWidget* PrintDialog::choices_frame()
{
    auto* frame = new QGroupBox("Select an item to print:");
    auto* column = new QVBoxLayout(frame);
    for (const Option& option : options) {
        auto* control = named<QRadioButton>(option.name, option.caption);
        column->addWidget(control);
        choices_->addButton(control, int(option.choice));
        control->setHidden(!is_offered(option.choice, cur_bank_));
        control->setChecked(option.choice == print::choice_for(cur_bank_));
    }
    return frame;
}

void PrintDialog::set_up_printer()
{
    QPrintDialog setup(&printer_, this);
    setup.setObjectName("printer_setup");
    setup.setWindowTitle("Setup Printer");
    setup.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize |
                     QPrintDialog::PrintCollateCopies);
    // Its "Print" only keeps the set-up here. A desktop's own dialog has no such child.
    if (auto* buttons = setup.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText("OK");
    // Cancelling leaves the earlier approval as it was. A set-up accepted without a file stores an
    // empty name.
    if (setup.exec() == Accepted)
        approved_file_ = printer_.outputFileName();
}

void PrintDialog::print_choice()
{
    // approved_file_ starts empty, so a printer that still has "a.pdf" from an earlier dialog
    // leads to the question, and a refusal keeps this dialog open. If "a.pdf" was named in this
    // dialog's own set-up, the names match and printing goes ahead. Without a file both names are
    // empty and nothing is asked.
    const QString file = printer_.outputFileName();
    if (file != approved_file_ && !may_write_over(messages_, file))
        return; // Setup Printer can name another
    print::print_pages(printer_, print::pages_for(Choice(choices_->checkedId()), source_, cur_bank_),
                       messages_);
    // print_pages reports a failure itself and returns nothing, so the dialog closes either way.
    accept();
}

} // namespace qav
