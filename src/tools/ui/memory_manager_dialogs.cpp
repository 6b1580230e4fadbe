/*
 * Offers copying, moving and swapping for runs of channels and for whole banks. Each dialog gives
 * the base class entries(), the lines to choose from, and carry_out(), which turns two positions
 * in those lines into channel or bank numbers. The lines must therefore keep the order of the
 * numbers. The constructors create the controls first and call start() last, since the overrides
 * read them.
 */
#include "tools/ui/memory_manager_dialogs.h"

#include "platform/numbers.h"
#include "platform/ui/controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>

namespace qav {

// A bank outside 0 to `dummy_bank` falls back to bank 0.
ChannelManagerDialog::ChannelManagerDialog(Programming& programming, Messages& messages, int cur_bank,
                                           QWidget* parent)
    : RearrangeDialog("editmenu", "Edit Memory Channels", parent), programming_(programming),
      messages_(messages), cur_bank_(cur_bank >= 0 && cur_bank <= dummy_bank ? cur_bank : 0),
      count_box_(named<QSpinBox>("count_box"))
{
    // This bounds the count alone; whether the run fits from the chosen start is tested in
    // carry_out().
    count_box_->setRange(1, scanner_channels);
    connect(count_box_, &QSpinBox::valueChanged, this, [this] { mark_pending(); });
    form().addRow("Channels:", count_box_);
    banks_ = add_scope({{"current_bank_option", "Current Bank"}, {"all_banks_option", "All Banks"}});
    start();
}

bool ChannelManagerDialog::all_banks() const
{
    return banks_->checkedId() == 1;
}

// The channel behind entry 0: entries() counts up from it and carry_out() adds positions to it, so
// both must use it.
int ChannelManagerDialog::first_channel() const
{
    return channel_number(all_banks() ? 0 : cur_bank_, 1);
}

QStringList ChannelManagerDialog::entries() const
{
    // With all banks the list runs on through the dummy bank.
    const int last = channel_number(all_banks() ? dummy_bank : cur_bank_, chans_per_bank);
    QStringList items;
    for (int number = first_channel(); number <= last; ++number) {
        const Channel& channel = programming_.channel(number);
        const QString place = bank_of(number) == dummy_bank ? QString("Dummy %1").arg(channel_in_bank(number))
                                                            : QString::number(number);
        const QString frequency = channel.in_use() ? pad_decimals(channel[Field::frequency], 4) : "Empty";
        // One arg() call for all three texts does not look for markers inside them, so a tag "%1"
        // is shown as it stands. trimmed() drops the blanks an empty tag leaves.
        items << QString("%1: %2  %3").arg(place, frequency, channel[Field::tag]).trimmed();
    }
    return items;
}

bool ChannelManagerDialog::carry_out(Rearrangement how, int from, int to)
{
    // If the first channel is 1, positions 4 and 9 become channels 5 and 10.
    const ChannelRuns runs{first_channel() + from, first_channel() + to, count_box_->value()};
    // Tested before anything is written, so a run that is too long changes nothing.
    if (!runs_fit(runs, all_banks())) {
        messages_.tell(QString("%1 channels do not fit there: the range would run past the last channel.\n"
                               "Nothing has been changed.")
                           .arg(runs.count),
                       "Memory Manager", Icon::warning);
        return false;
    }
    rearrange_channels(programming_, how, runs);
    return true;
}

BankManagerDialog::BankManagerDialog(Programming& programming, Settings& settings, const BankData& ticked,
                                     QWidget* parent)
    : RearrangeDialog("editmenu", "Edit Memory Banks", parent), programming_(programming)
{
    auto* frame = new QGroupBox("Data:");
    auto* boxes = new QGridLayout(frame);
    const auto add_box = [&](const char* name, const char* caption, bool on, int row, int column) {
        auto* box = named<QCheckBox>(name, caption);
        box->setChecked(on);
        boxes->addWidget(box, row, column);
        return box;
    };
    frequencies_box_ = add_box("frequencies_box", "Frequencies", ticked.frequencies, 0, 0);
    trunk_ids_box_ = add_box("trunk_ids_box", "Trunk id's", ticked.trunk_ids, 0, 1);
    trunk_settings_box_ = add_box("trunk_settings_box", "Trunk sett.", ticked.trunk_settings, 0, 2);
    bank_tag_box_ = add_box("bank_tag_box", "Include Bank Tag", settings.cfg_copytags == 1, 1, 0);
    form().addRow(frame);

    // Connected after the boxes have their starting state, so that setting it neither marks
    // anything pending nor writes to the settings.
    for (QCheckBox* box : {frequencies_box_, trunk_ids_box_, trunk_settings_box_, bank_tag_box_})
        connect(box, &QCheckBox::toggled, this, [this] { mark_pending(); });
    // The connection below reacts only to later changes, so the starting state is set here.
    bank_tag_box_->setEnabled(ticked.frequencies);
    connect(frequencies_box_, &QCheckBox::toggled, bank_tag_box_, &QWidget::setEnabled);
    // Written at once, whether or not an operation follows; the settings must outlive the dialog.
    connect(bank_tag_box_, &QCheckBox::toggled, this, [&settings](bool on) { settings.cfg_copytags = on; });
    start();
}

QStringList BankManagerDialog::entries() const
{
    QStringList items;
    // The position is the bank's number, so carry_out() can pass `from` and `to` on unchanged;
    // only the text counts from 1.
    for (int bank = 0; bank <= dummy_bank; ++bank)
        items << (bank == dummy_bank ? "Dummy" : QString::number(bank + 1)) + ": " +
                     elided_name(programming_.bank_names[bank], fontMetrics());
    return items;
}

// A move remembers which parts have already gone between the same two banks. After moving the
// frequencies from bank 0 to 2, ticking the trunk IDs and moving 0 to 2 again moves the trunk IDs
// only. Another pair of banks, a copy or a swap clears that memory.
bool BankManagerDialog::carry_out(Rearrangement how, int from, int to)
{
    BankData data{.frequencies = frequencies_box_->isChecked(),
                  .bank_tag = frequencies_box_->isChecked() && bank_tag_box_->isChecked(),
                  .trunk_ids = trunk_ids_box_->isChecked(),
                  .trunk_settings = trunk_settings_box_->isChecked()};

    if (how != Rearrangement::move || moved_between_ != std::pair(from, to))
        moved_ = {};
    moved_between_ = {from, to};
    // Who ticks one more box after a move must not have the emptied source moved over what has just arrived.
    if (how == Rearrangement::move)
        for (const auto part :
             {&BankData::frequencies, &BankData::bank_tag, &BankData::trunk_ids, &BankData::trunk_settings})
            data.*part = data.*part && !std::exchange(moved_.*part, true);

    rearrange_banks(programming_, how, from, to, data);
    return true;
}

} // namespace qav
