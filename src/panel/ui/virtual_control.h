#pragma once

#include "panel/front_panel.h"
#include "platform/ui/dialog.h"

#include <QTimer>

class QPushButton;

namespace qav {

class DisplayPanel;

/// The scanner's display and keys, live. It holds the port for as long as it is open.
class VirtualControl final : public Dialog {
public:
    VirtualControl(Platform& platform, const Settings& settings, const RunState& run_state,
                   QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void activated() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* make_bank_keys();
    QLayout* make_function_keys();
    QLayout* make_keypad();
    /// With a `held_command`, a long press sends that instead.
    QPushButton* key(const QString& name, const QString& caption, const QString& command,
                     const QString& held_command = {});
    void restore_place();

    Platform& platform_;
    FrontPanel panel_;
    DisplayPanel* display_;
    QTimer poll_timer_;
};

} // namespace qav
