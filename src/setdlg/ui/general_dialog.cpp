/*
 * Edits the scanner's on/off settings and FIPS codes, and offers to erase its memory. general_ is
 * the working copy: the controls write into it, Read fills it and Send transmits it. The make
 * functions also collect their controls in lists_ and fips_boxes_, whose order must match
 * general_, because show_values pairs them by index.
 */
#include "setdlg/ui/general_dialog.h"

#include "link/protocol.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "setdlg/ui/fields.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qav {
namespace {

QWidget* framed(const QString& caption, QLayout* contents)
{
    auto* frame = new QGroupBox(caption);
    frame->setLayout(contents);
    return frame;
}

} // namespace

GeneralDialog::GeneralDialog(Programming& programming, const ScannerAccess& access, QWidget* parent)
    : ScannerDialog("bc780set", "BC898T General Parameters:", access,
                    {press_key(Key::search), press_key(Key::hold)}, parent),
      general_{.fips_codes = programming.fips_codes}
{
    auto* contents = new QVBoxLayout;
    contents->addWidget(make_parameters());
    contents->addWidget(make_fips_codes());
    contents->addWidget(make_reset());
    // Has to follow the make functions, since it fills the controls that they have collected.
    show_values();

    const auto read = [this](SettingsLink& link) {
        Status status = read_general_parameters(link, general_);
        show_values();
        return status;
    };
    // Ok stores the FIPS codes alone; the choices in the lists are dropped when the dialog goes.
    lay_out(
        contents, read, [this](SettingsLink& link) { return send_general_parameters(link, general_); },
        [this, &programming] { programming.fips_codes = general_.fips_codes; });
}

QWidget* GeneralDialog::make_parameters()
{
    std::vector<LabelledControl> rows;
    for (const Parameter& parameter : parameters) {
        auto* list = named<QComboBox>(QString(parameter.command).toLower() + "_list");
        // Shown while nothing is selected, which is how the unknown position -1 appears.
        list->setPlaceholderText("(not read)");
        // The items keep the order of the letters, so an item's index is also its position in
        // them: for "NFD", index 2 shows "Dim" and stands for D.
        for (const QChar letter : QString(parameter.letters))
            list->addItem(letter == u'N' ? "On" : letter == u'F' ? "Off" : "Dim");
        // Connected after the items are added, so that a first item selected automatically cannot
        // replace the unknown -1. The index is the size of lists_ before this list joins it, hence
        // the push_back must stay below.
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, index = lists_.size()](int choice) { general_.choices.at(index) = choice; });
        lists_.push_back(list);
        rows.push_back({QString(parameter.caption) + ':', list});
    }
    return framed("Scanner:", in_columns(rows, 2));
}

QWidget* GeneralDialog::make_fips_codes()
{
    std::vector<LabelledControl> rows;
    for (int index = 0; index < general_.fips_codes.size(); ++index) {
        // The box edits this element of general_ directly, so Send and Ok see what was typed
        // without collecting it first.
        fips_boxes_.push_back(text_box(QString("fips_box_%1").arg(index), general_.fips_codes[index],
                                       fips_code_length, is_digit));
        rows.push_back({QString("%1:").arg(index + 1), fips_boxes_.back()});
    }
    return framed("FIPS codes for the weather alert:", in_columns(rows, 4));
}

QWidget* GeneralDialog::make_reset()
{
    auto* word_box = named<QLineEdit>("reset_box");
    auto* label = new QLabel("Type RESET:");
    label->setBuddy(word_box);
    auto* reset_button = scanner_button("reset_button", "Reset Scanner", [this, word_box] {
        // The word must match exactly, in capitals.
        if (word_box->text() != "RESET")
            return messages().tell("Type RESET into the box first.");
        // Cleared before the question is asked, so another attempt needs the word typed again,
        // even after a No.
        word_box->clear();
        if (messages().ask("This erases all that is stored in the scanner.\nAre you sure?", Buttons::yes_no,
                           "Warning", Icon::critical) == Answer::yes)
            talk(reset_scanner, "The scanner has been reset.");
    });

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(word_box);
    row->addWidget(reset_button);
    return framed("Erase the scanner's whole memory:", row);
}

void GeneralDialog::show_values()
{
    // This triggers the lists' change handlers, which merely write the same position back. A
    // position of -1 clears the selection.
    for (std::size_t index = 0; index < lists_.size(); ++index)
        lists_[index]->setCurrentIndex(general_.choices.at(index));
    for (int index = 0; QLineEdit * box : fips_boxes_)
        show_text(*box, general_.fips_codes[index++]);
}

} // namespace qav
