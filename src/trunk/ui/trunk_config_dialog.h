#pragma once

#include "platform/ui/dialog.h"
#include "trunk/trunk_bank.h"
#include "trunk/ui/manage_banks.h"

class QComboBox;

namespace qav {

class TrunkSettingsPanel;

/// Edits the trunk type and settings of one bank at a time. There is no Cancel: a bank is stored whenever
/// it is left, however the window is closed.
class TrunkConfigDialog final : public Dialog {
public:
    TrunkConfigDialog(Programming& programming, ManageBanks manage_banks, QWidget* parent = nullptr);

    void done(int result) override;

private:
    TrunkType shown_type() const { return trunk_type(programming_.trunk_types[shown_bank_]); }
    void load_bank();
    void store_bank();
    void change_type(TrunkType type);

    Programming& programming_;
    int shown_bank_ = 0;
    TrunkForm loaded_;
    QComboBox* type_list_;
    TrunkSettingsPanel* panel_;
};

} // namespace qav
