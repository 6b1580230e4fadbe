/*
 * Builds a window that shows the banks of a file in a table and copies one chosen bank, or all of
 * them, into the programming tables. The source and destination options live in two button groups
 * whose ids are bank indexes, so the checked id says which bank to copy and where to. Choosing a
 * destination, and in some styles a source, enables Apply, and a copy disables it until the next
 * choice. What differs between kinds of import comes from the style: captions, sizes, warnings and
 * the check for a used bank.
 */
#include "files/ui/bank_import_dialog.h"

#include "platform/text.h"
#include "platform/ui/controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

namespace qav {
namespace {

void set_caption(QAbstractButton& option, const QString& text)
{
    option.setText(literal_caption(elided_name(text, option.fontMetrics())));
}

void make_red(QWidget& control)
{
    QPalette palette = control.palette();
    // Pure red has little contrast on a dark background, so a dark palette gets a lighter red.
    const bool dark = is_dark(palette);
    palette.setColor(QPalette::WindowText, dark ? QColor(255, 110, 110) : QColor(Qt::red));
    control.setPalette(palette);
}

QRadioButton* add_option(QButtonGroup& group, QLayout& column, const QString& prefix, const QString& caption)
{
    // The id is the number of options already in the group. Ids therefore run 0, 1, 2 in the order
    // of the calls and serve as bank indexes; the third source gets id 2 and the name "source_2".
    const int bank = int(group.buttons().size());
    auto* option = named<QRadioButton>(prefix + QString::number(bank));
    set_caption(*option, caption);
    group.addButton(option, bank);
    column.addWidget(option);
    return option;
}

} // namespace

// The base class reads `style` before it is moved from. The later initialisers have to use
// `style_` instead, and this works because `style_` is declared before `red_warning_`.
BankImportDialog::BankImportDialog(BankImportStyle style, std::vector<ImportedBank> banks,
                                   Programming& programming, Messages& messages, QWidget* parent)
    : Dialog(style.name, style.title, parent), style_(std::move(style)), banks_(std::move(banks)),
      programming_(programming), messages_(messages), sources_(new QButtonGroup(this)),
      destinations_(new QButtonGroup(this)), red_warning_(plain_label("red_warning", style_.red_warning)),
      apply_button_(button("apply_button", "Apply", [this] { apply(); }))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(viewer_box(), 0, 0);
    layout->addWidget(source_box(), 0, 1);
    layout->addWidget(destination_box(), 0, 2);
    layout->addLayout(notes(), 1, 0);
    layout->addLayout(commands(), 1, 1, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);
    resize(QSize(1000, 460).expandedTo(minimumSizeHint()));
}

// Source 0 is checked while the window is built, and the exclusive group keeps one option checked
// from then on, so there is a choice to return at any time.
int BankImportDialog::source_bank() const
{
    return sources_->checkedId();
}

// `bank` must be the id of an existing source. Checking an option in code does not emit
// `idClicked`, so this does not enable Apply.
void BankImportDialog::set_source_bank(int bank)
{
    sources_->button(bank)->setChecked(true);
}

QWidget* BankImportDialog::viewer_box()
{
    auto* viewer = described<QTableWidget>("viewer", style_.viewer_heading);
    viewer->setRowCount(style_.rows);
    viewer->setColumnCount(int(style_.columns.size()));
    viewer->setHorizontalHeaderLabels(style_.columns);
    viewer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewer->setSelectionMode(QAbstractItemView::SingleSelection);
    viewer->setTabKeyNavigation(false);
    viewer->setWordWrap(false);
    // This has to come before the columns are fitted to their contents below; a column without
    // entries then still gets this width.
    viewer->horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance("0000.00000"));
    viewer->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A listing goes down the column with its bank's index, and a column without such a bank stays
    // empty. The table owns the items it is given.
    for (int column = 0; column < std::ssize(banks_); ++column) {
        const QStringList& listing = banks_[column].listing;
        for (int row = 0; row < listing.size(); ++row) // short enough for the window to stay on the screen
            viewer->setItem(row, column, new QTableWidgetItem(shortened(listing[row], 24)));
    }
    viewer->resizeColumnsToContents();

    // A column index doubles as a source id. Columns beyond the sources, such as the edge columns
    // of an ICF file, have no option, and a click there does nothing. `click()` emits `idClicked`,
    // which `setChecked()` would not, so a style that enables Apply from the source works from the
    // table too.
    const auto choose_source = [this](int column) {
        if (QAbstractButton* option = sources_->button(column))
            option->click();
    };
    connect(viewer, &QTableWidget::cellClicked, this, [=](int, int column) { choose_source(column); });
    connect(viewer->horizontalHeader(), &QHeaderView::sectionClicked, this, choose_source);

    auto* box = new QGroupBox(style_.viewer_heading);
    (new QVBoxLayout(box))->addWidget(viewer);
    return box;
}

QWidget* BankImportDialog::source_box()
{
    auto* box = new QGroupBox(style_.source_heading);
    auto* column = new QVBoxLayout(box);
    for (const QString& caption : style_.sources)
        add_option(*sources_, *column, "source_", caption);
    set_source_bank(0);
    if (style_.source_enables_apply)
        connect(sources_, &QButtonGroup::idClicked, this, [this] { offer_apply(); });

    column->addStretch();
    if (style_.has_names) {
        auto* names_button = named<QPushButton>("names_button", "Names");
        // Otherwise this button would become the one that Return presses when it has the focus.
        names_button->setAutoDefault(false);
        names_button->setEnabled(!banks_.empty());
        connect(names_button, &QPushButton::clicked, this, [=, this] { toggle_names(*names_button); });
        column->addWidget(names_button);
    }
    return box;
}

QWidget* BankImportDialog::destination_box()
{
    auto* box = new QGroupBox("Into bank:");
    auto* column = new QVBoxLayout(box);
    for (const auto& [caption, red] : style_.destinations) {
        QRadioButton* option = add_option(*destinations_, *column, "destination_", caption);
        if (red) {
            make_red(*option);
            option->setAccessibleDescription("Not empty");
        }
    }
    column->addStretch();
    // The ids follow the order of `style_.destinations`, so the id can index that list. The
    // warning is visible for a red destination and hidden for the others.
    connect(destinations_, &QButtonGroup::idClicked, this, [this](int bank) {
        red_warning_->setVisible(style_.destinations.at(bank).red);
        offer_apply();
    });
    return box;
}

QLayout* BankImportDialog::notes()
{
    auto* advice = new QLabel(style_.advice);
    advice->setWordWrap(true);
    make_red(*red_warning_);
    // The hidden label keeps its space, so the window does not shift when the choice of a
    // destination shows or hides the warning.
    QSizePolicy policy = red_warning_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    red_warning_->setSizePolicy(policy);
    // Until a destination is chosen the warning applies to the list as a whole: it shows if at
    // least one destination is red.
    if (std::ranges::none_of(style_.destinations, &BankImportStyle::Destination::red))
        red_warning_->hide();

    auto* column = new QVBoxLayout;
    column->addWidget(advice);
    column->addWidget(red_warning_);
    return column;
}

QLayout* BankImportDialog::commands()
{
    auto* all_button = button("import_all_button", "Import All banks", [this] { import_all(); });
    all_button->setEnabled(!banks_.empty());
    apply_button_->setEnabled(false);
    // An enabled Apply stands for a choice that has not been copied yet, so Ok copies it first.
    // Right after a copy Apply is disabled, and Ok does not copy the same bank again.
    auto* ok_button = button("ok_button", "Ok", [this] {
        if (apply_button_->isEnabled())
            apply();
        accept();
    });

    auto* grid = new QGridLayout;
    grid->addWidget(all_button, 0, 0);
    grid->addWidget(apply_button_, 0, 1);
    grid->addWidget(button("cancel_button", "Cancel", [this] { reject(); }), 1, 0);
    grid->addWidget(ok_button, 1, 1);
    return grid;
}

// The button names what the next press will show, so it reads "Default" while the names are on.
// Only sources that have a bank in the file change their caption.
void BankImportDialog::toggle_names(QPushButton& names_button)
{
    showing_names_ = !showing_names_;
    names_button.setText(showing_names_ ? "Default" : "Names");
    for (int bank = 0; bank < std::ssize(banks_); ++bank) {
        const QString name = QString("%1: %2").arg(bank + 1).arg(banks_[bank].name);
        set_caption(*sources_->button(bank), showing_names_ ? name : style_.sources[bank]);
    }
}

// `apply()` runs only while this button is enabled, so a file without banks can never lead it to
// index an empty list.
void BankImportDialog::offer_apply()
{
    apply_button_->setEnabled(!banks_.empty());
}

void BankImportDialog::apply()
{
    // The id is -1 until a destination is chosen. That case arises in styles where choosing a
    // source is enough to enable Apply.
    const int destination = destinations_->checkedId();
    if (destination < 0) {
        messages_.beep();
        return messages_.tell("Select destination bank.");
    }
    const QString question =
        style_.not_empty_text(destination) + "\nDo you want to override the data in this bank?";
    // This looks at the tables as they are now. The red marks date from when the style was made
    // and do not know of banks filled by an earlier Apply.
    if (style_.is_used(programming_, destination) &&
        messages_.ask(question, Buttons::yes_no, "Override?", Icon::critical) != Answer::yes)
        return;
    banks_.at(source_bank()).copy_to(programming_, destination);
    apply_button_->setEnabled(false);
}

// Bank n of the file goes to bank n of the tables, whichever options are checked.
void BankImportDialog::import_all()
{
    for (int bank = 0; bank < std::ssize(banks_); ++bank)
        banks_[bank].copy_to(programming_, bank);
    accept();
}

} // namespace qav
