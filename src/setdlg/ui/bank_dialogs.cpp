/*
 * Builds two dialogs that each edit a private copy of one table in the programming. The boxes
 * write into the copy and Send transmits it, while the programming changes on Ok alone, so Cancel
 * drops the edits. The scanner keeps what was sent, even after Cancel.
 */
#include "setdlg/ui/bank_dialogs.h"

#include "link/protocol.h"
#include "platform/ui/controls.h"
#include "setdlg/ui/fields.h"

#include <QSpinBox>

namespace qav {

BankTagsDialog::BankTagsDialog(Programming& programming, const ScannerAccess& access, QWidget* parent)
    : ScannerDialog("banknamen", "Setup Bank Tags", access, {press_key(Key::scan), press_key(Key::scan)},
                    parent),
      names_(programming.bank_names)
{
    std::vector<LabelledControl> rows;
    for (int bank = 0; bank < names_.size(); ++bank) {
        const QString caption = bank < numbanks      ? QString("Bank %1:").arg(bank_letter(bank))
                                : bank == dummy_bank ? "Dummy:"
                                                     : "Search:";
        // The box keeps a reference to this name, so it has to be given the member and not a local
        // copy.
        rows.push_back({caption, tag_box(QString("name_box_%1").arg(bank), names_[bank], access.settings)});
    }
    // The null exchange leaves out the Read button: tags can be sent but not read back.
    lay_out(
        in_columns(rows, 2), nullptr, [this](SettingsLink& link) { return send_bank_tags(link, names_); },
        [this, &programming] { programming.bank_names = names_; });
}

PriorityDialog::PriorityDialog(Programming& programming, const ScannerAccess& access, QWidget* parent)
    : ScannerDialog("prio", "Priority Channels:", access, {press_key(Key::search), press_key(Key::hold)},
                    parent),
      channels_(programming.prio_channels)
{
    std::vector<LabelledControl> rows;
    for (int bank = 0; bank < numbanks; ++bank) {
        boxes_[bank] = named<QSpinBox>(QString("channel_box_%1").arg(bank));
        // The box clamps a number outside this range for display, while channels_ keeps the
        // original until the user changes the box.
        boxes_[bank]->setRange(0, 999);
        connect(boxes_[bank], &QSpinBox::valueChanged, this,
                [this, bank](int number) { channels_[bank] = number; });
        rows.push_back({QString("Bank %1:").arg(bank_letter(bank)), boxes_[bank]});
    }
    show_channels();

    const auto read = [this](SettingsLink& link) {
        // The boxes are refreshed after a failure too, so that they match whatever channels_ holds
        // by then.
        Status status = read_priority_channels(link, channels_);
        show_channels();
        return status;
    };
    lay_out(
        in_columns(rows, 2), read,
        [this](SettingsLink& link) { return send_priority_channels(link, channels_); },
        [this, &programming] { programming.prio_channels = channels_; });
}

void PriorityDialog::show_channels()
{
    for (int bank = 0; bank < numbanks; ++bank) {
        // Without this, setValue would report the number back as if the user had entered it: a
        // stored 1200 would be shown as 999 and then overwritten with 999.
        const QSignalBlocker only_shown(boxes_[bank]);
        boxes_[bank]->setValue(channels_[bank]);
    }
}

} // namespace qav
