/*
 * Lays out the bank choice, the naming options and the Import button, and writes the user's
 * choices straight into the shared ImportOptions. Nothing is gathered when Import is pressed: the
 * handlers store a value as soon as it changes, and on_import takes no arguments. Text flows the
 * other way through list_banks() and set_directory_name(), which only alter what is shown. The
 * options are held by reference and must outlive the panel.
 */
#include "directory/window/ui/target_panel.h"

#include "platform/ui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qav {
namespace {

constexpr int bank_base = 1;

} // namespace

TargetPanel::TargetPanel(ImportOptions& options, std::function<void()> on_import)
    : options_(options), directory_name_(described<QLineEdit>("directory_name_box", "Agency or county name")),
      banks_(named<QComboBox>("bank_box"))
{
    // Wide enough for most names from the start, so that a new one does not move the Import button.
    banks_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    banks_->setMinimumWidth(
        fontMetrics().horizontalAdvance("Bank 10: " + QString(bank_name_length + 2, u'X')));
    // The rows go in blank, one per bank, so that a row number is a bank index. They precede the
    // connection below because the first row added to an empty box becomes current, and the signal
    // would store bank 0.
    for (int bank = 0; bank < numbanks; ++bank)
        banks_->addItem({});
    connect(banks_, &QComboBox::currentIndexChanged, this, [this](int bank) { options_.bank = bank; });
    auto* caption = new QLabel("Import In Bank:");
    caption->setBuddy(banks_);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setColumnStretch(0, 1);
    grid->addWidget(naming_frame(), 0, 0, 3, 1);
    grid->addWidget(caption, 0, 1);
    grid->addWidget(banks_, 1, 1);
    grid->addWidget(button("import_button", "Import", std::move(on_import)), 2, 1);
}

QWidget* TargetPanel::naming_frame()
{
    const auto naming_option = [this](const QString& name, const QString& caption, BankNaming naming) {
        auto* option = named<QRadioButton>(name, caption);
        option->setChecked(options_.naming == naming);
        // The clicked signal comes from the user and not from setChecked, so showing the stored
        // choice does not write it back.
        connect(option, &QRadioButton::clicked, this, [this, naming] { options_.naming = naming; });
        return option;
    };
    directory_name_->setReadOnly(true); // every import writes it anew
    auto* custom_name = described<QLineEdit>("custom_name_box", "Custom bank name");
    custom_name->setMaxLength(bank_name_length);
    connect(custom_name, &QLineEdit::textChanged, this,
            [this](const QString& name) { options_.custom_name = name; });

    auto* frame = new QGroupBox("Bank Name:");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(4);
    grid->addWidget(naming_option("keep_name_option", "Don't change", BankNaming::unchanged), 0, 0);
    grid->addWidget(
        naming_option("directory_name_option", "Use Agency/County Name:", BankNaming::directory_name), 0, 1);
    grid->addWidget(directory_name_, 0, 2);
    grid->addWidget(naming_option("custom_name_option", "Custom:", BankNaming::custom), 1, 1);
    grid->addWidget(custom_name, 1, 2);
    return frame;
}

void TargetPanel::list_banks(const Programming& programming)
{
    // Only the texts are replaced, so the selected bank stays selected. Bank 0 is shown as "Bank
    // 1: " and its name.
    for (int bank = 0; bank < numbanks; ++bank)
        banks_->setItemText(bank, "Bank " + QString::number(bank + bank_base) + ": " +
                                      elided_name(programming.bank_names[bank], banks_->fontMetrics()));
}

void TargetPanel::set_directory_name(const QString& name)
{
    directory_name_->setText(name);
    // Setting the text leaves the cursor at its end; moving it back shows the start of a name too
    // long for the box.
    directory_name_->setCursorPosition(0);
}

} // namespace qav
