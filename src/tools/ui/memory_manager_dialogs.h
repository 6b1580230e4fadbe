#pragma once

#include "platform/messages.h"
#include "platform/ui/rearrange_dialog.h"
#include "startup/settings.h"
#include "tools/memory_manager.h"

class QCheckBox;
class QSpinBox;

// The two modes of the Memory Manager.
namespace qav {

/// Copies, moves or swaps a run of channels.
class ChannelManagerDialog final : public RearrangeDialog {
public:
    ChannelManagerDialog(Programming& programming, Messages& messages, int cur_bank,
                         QWidget* parent = nullptr);

private:
    QStringList entries() const override;
    bool carry_out(Rearrangement how, int from, int to) override;

    bool all_banks() const;
    int first_channel() const;

    Programming& programming_;
    Messages& messages_;
    int cur_bank_;
    QSpinBox* count_box_;
    QButtonGroup* banks_ = nullptr;
};

/// Copies, moves or swaps whole banks.
class BankManagerDialog final : public RearrangeDialog {
public:
    /// `ticked` is what the "Data:" boxes start with; the bank tag's box is the setting `cfg_copytags`.
    BankManagerDialog(Programming& programming, Settings& settings, const BankData& ticked,
                      QWidget* parent = nullptr);

private:
    QStringList entries() const override;
    bool carry_out(Rearrangement how, int from, int to) override;

    Programming& programming_;
    QCheckBox* frequencies_box_;
    QCheckBox* trunk_ids_box_;
    QCheckBox* trunk_settings_box_;
    QCheckBox* bank_tag_box_;

    /// What the latest operations have moved, while all were moves between the same two banks.
    std::pair<int, int> moved_between_;
    BankData moved_;
};

} // namespace qav
