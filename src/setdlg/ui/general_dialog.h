#pragma once

#include "setdlg/general_parameters.h"
#include "setdlg/ui/scanner_dialog.h"

class QComboBox;
class QLineEdit;

namespace qav {

/// Dimmer, weather alert, entry lock, data skip and the FIPS codes; and the scanner's reset.
class GeneralDialog final : public ScannerDialog {
public:
    GeneralDialog(Programming& programming, const ScannerAccess& access, QWidget* parent = nullptr);

private:
    QWidget* make_parameters();
    QWidget* make_fips_codes();
    QWidget* make_reset();
    void show_values();

    GeneralParameters general_;
    std::vector<QComboBox*> lists_;
    std::vector<QLineEdit*> fips_boxes_;
};

} // namespace qav
