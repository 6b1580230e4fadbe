/*
 * Scans text from the clipboard or a file for frequencies, lets the user move them between a list
 * of those found and a list of those chosen, and exports the chosen ones. The export goes to the
 * clipboard as lines of text, or into a bank of the document from a given channel on. Each scan
 * refills the first list and empties the second, while an export leaves both as they are.
 */
#include "files/ui/text_import_window.h"

#include "files/free_text.h"
#include "files/imported_banks.h"
#include "files/ui/frequency_list.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "platform/ui/controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace qav {
namespace {

// Captions and patterns alternate between the bars, and semicolons part the patterns of one
// caption.
constexpr auto text_files =
    "Comma Sep. File(*.csv *.txt)|*.csv;*.txt|Tab Sep. File(*.tab *.txt)|*.tab; *.txt|"
    "Text Files(*.txt)|*.txt|HTML file(*.htm)|*.htm|All Files(*.*)|*.*";
constexpr int longest_clipboard_text = 58'000;

} // namespace

TextImportWindow::TextImportWindow(Document& document, int cur_bank, Platform& platform, QWidget* parent)
    : Dialog("csvfile", "Advanced Data Import", parent), document_(document), platform_(platform),
      found_(new FrequencyList("found", "Frequency data found:")),
      chosen_(new FrequencyList("chosen", "Data selected for import:")),
      start_box_(named<QLineEdit>("start_box", "1")), bank_list_(named<QComboBox>("bank_list"))
{
    found_->pass_double_clicks_to(*chosen_);
    chosen_->pass_double_clicks_to(*found_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(found_, 0, 0);
    layout->addLayout(move_buttons(), 0, 1);
    layout->addWidget(chosen_, 0, 2);
    layout->addLayout(source_buttons(), 1, 0, Qt::AlignTop);
    layout->addLayout(target_controls(cur_bank), 1, 2);
    auto* footer = new QHBoxLayout;
    footer->addWidget(new QLabel("Tip: use doubleclick to move items between lists."), 1);
    footer->addWidget(button("close_button", "Close", [this] { reject(); }));
    layout->addLayout(footer, 2, 0, 1, 3);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    resize(QSize(480, 480).expandedTo(minimumSizeHint()));
}

QLayout* TextImportWindow::move_buttons()
{
    // The helpers return handlers that run long after this method has ended, so the list pointers
    // are captured by value. The number of entries is read at the click, not when the button is
    // made.
    const auto move_all = [](FrequencyList* from, FrequencyList* to) {
        return [from, to] { from->move_first_to(*to, from->entries().size()); };
    };
    const auto move_one = [this](FrequencyList* from, FrequencyList* to, const char* advice) {
        return [this, from, to, advice] {
            if (!from->move_selected_to(*to))
                platform_.messages.tell(advice);
        };
    };
    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(button("add_all_button", "All >>", move_all(found_, chosen_)));
    column->addWidget(button("remove_all_button", "<< All", move_all(chosen_, found_)));
    // Moves as many entries as a bank has channels, or all of them if there are fewer.
    column->addWidget(
        button("add_bankful_button", "50 >>", [this] { found_->move_first_to(*chosen_, chans_per_bank); }));
    column->addStretch();
    column->addWidget(
        button("add_button", ">>>", move_one(found_, chosen_, "Select an item from the left list.")));
    column->addWidget(
        button("remove_button", "<<<", move_one(chosen_, found_, "Select an item from the right list.")));
    column->addStretch();
    return column;
}

QLayout* TextImportWindow::source_buttons()
{
    auto* column = new QVBoxLayout;
    column->addWidget(
        button("from_clipboard_button", "&Import From Clipboard", [this] { import_from_clipboard(); }));
    column->addWidget(button("from_file_button", "Import From File", [this] { import_from_file(); }));
    return column;
}

QLayout* TextImportWindow::target_controls(int cur_bank)
{
    start_box_->setValidator(new QRegularExpressionValidator(QRegularExpression("[-./0-9]*"), this));
    // When editing ends, the box is rewritten with the channel that will be used, so the user sees
    // the correction: a 0 turns into 1, and a number that is too high into `chans_per_bank`.
    connect(start_box_, &QLineEdit::editingFinished, this,
            [this] { start_box_->setText(QString::number(start_channel())); });
    // The index in this list is the bank number used for the export: "1" is bank 0, and "D", added
    // after the loop, is `numbanks`.
    for (int bank = 0; bank < numbanks; ++bank)
        bank_list_->addItem(QString::number(bank + 1));
    bank_list_->addItem("D");
    bank_list_->setMaxVisibleItems(bank_list_->count());
    // A current bank beyond the numbered ones selects the first bank, not "D".
    bank_list_->setCurrentIndex(cur_bank < numbanks ? cur_bank : 0);

    auto* form = new QFormLayout;
    form->addRow(button("to_clipboard_button", "&Export To Clipboard", [this] { export_to_clipboard(); }));
    form->addRow(button("to_table_button", "Export To Table:", [this] { export_to_table(); }));
    form->addRow("Starting at channel:", start_box_);
    form->addRow("Bank:", bank_list_);
    return form;
}

void TextImportWindow::import_from_clipboard()
{
    const CursorOverride busy;
    // Text beyond the limit is cut off before the scan and its frequencies are not found. Text
    // from a file is scanned without this limit.
    show_found(scan_text(QGuiApplication::clipboard()->text().left(longest_clipboard_text)));
}

void TextImportWindow::import_from_file()
{
    const auto path = platform_.file_dialogs.choose_to_open({.filter = text_files});
    if (!path)
        return;
    const auto text = read_text_file(*path);
    if (!text)
        return platform_.messages.tell(unreadable(text.error()));
    // Set only now, so that the file dialog and the message about an unreadable file do not appear
    // under a busy cursor.
    const CursorOverride busy;
    show_found(scan_text_file(*text));
}

void TextImportWindow::show_found(const QStringList& frequencies)
{
    // Entries chosen from the previous text go as well, so both lists belong to the same text.
    found_->set_entries(frequencies);
    chosen_->set_entries({});
}

void TextImportWindow::export_to_clipboard()
{
    // A "no" leaves the clipboard as it was.
    if (nothing_picked() && !confirmed("You did not select any frequencies."))
        return;
    QGuiApplication::clipboard()->setText(chosen_->entries().join("\r\n"));
}

void TextImportWindow::export_to_table()
{
    // The write is handed over as one change, so a single undo takes back the whole export. The
    // window stays open and the entries stay chosen, ready for another bank. If both lists are
    // empty, nothing happens.
    if (!chosen_->entries().isEmpty())
        document_.change_with_undo([this](Programming& programming) {
            write_frequencies(programming, chosen_->entries(), bank_list_->currentIndex(), start_channel());
        });
    else if (nothing_picked() && confirmed("You did not select any frequencies. Close this window anyway?"))
        reject();
}

// With nothing found there was nothing to choose from, so two empty lists do not count and cause
// no question.
bool TextImportWindow::nothing_picked() const
{
    return chosen_->entries().isEmpty() && !found_->entries().isEmpty();
}

bool TextImportWindow::confirmed(const QString& question)
{
    return platform_.messages.ask(question, Buttons::yes_no, "?") == Answer::yes;
}

// Whatever the box holds, the result is from 1 to `chans_per_bank`, even while the text is still
// being edited.
int TextImportWindow::start_channel() const
{
    return std::clamp(leading_int(start_box_->text()), 1, chans_per_bank);
}

} // namespace qav
