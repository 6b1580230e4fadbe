#pragma once

#include "platform/platform.h"
#include "platform/ui/dialog.h"
#include "startup/run_state.h"
#include "startup/settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qav {

/// Chooses the serial port and its speed, by hand or by searching for the scanner.
class SerialSetupDialog final : public Dialog {
public:
    SerialSetupDialog(Settings& settings, const RunState& run_state, Platform& platform,
                      QWidget* parent = nullptr);

private:
    QWidget* make_line_frame();
    void show_line();
    double other_port() const;
    void search();
    void store();

    Settings& settings_;
    const RunState& run_state_;
    Platform& platform_;

    QButtonGroup* port_options_;
    QLineEdit* other_port_box_;
    QComboBox* baud_list_;
    QCheckBox* usb_box_;
    QList<QWidget*> blocked_while_searching_;
};

} // namespace qav
