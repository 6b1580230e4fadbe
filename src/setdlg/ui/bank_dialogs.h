#pragma once

#include "setdlg/bank_settings.h"
#include "setdlg/ui/scanner_dialog.h"

class QSpinBox;

namespace qav {

/// Edits the bank names, and can send them as the scanner's bank tags.
class BankTagsDialog final : public ScannerDialog {
public:
    BankTagsDialog(Programming& programming, const ScannerAccess& access, QWidget* parent = nullptr);

private:
    BankNames names_;
};

/// Edits, reads and sends each bank's priority channel.
class PriorityDialog final : public ScannerDialog {
public:
    PriorityDialog(Programming& programming, const ScannerAccess& access, QWidget* parent = nullptr);

private:
    void show_channels();

    PriorityChannels channels_;
    Table<QSpinBox*, numbanks> boxes_;
};

} // namespace qav
