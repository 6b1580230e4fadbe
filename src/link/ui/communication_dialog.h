#pragma once

#include "link/flow/scanner_link.h"
#include "platform/ui/dialog.h"

class QPushButton;

namespace qav {

class SelectionPanel;
class StatusFrame;

/// Read Data and Send Data. It holds the port while it is open, and closes when a transfer is complete.
class CommunicationDialog final : public Dialog {
public:
    CommunicationDialog(Direction direction, Platform& platform, Programming& programming, Settings& settings,
                        RunState& run_state, QWidget* parent = nullptr);

    ScannerLink& link() { return link_; }

    /// Closing in the middle of a transfer stops it.
    void done(int result) override;

private:
    enum class Activity { opening, idle, transferring };

    void activated() override;
    void transfer();
    void delete_bank();
    void set_activity(Activity activity);
    void update_controls();

    Direction direction_;
    Activity activity_ = Activity::opening;
    StatusFrame* status_frame_;
    ScannerLink link_;
    SelectionPanel* selection_panel_;
    QPushButton* read_button_;
    QPushButton* send_button_;
    QPushButton* delete_button_;
    QPushButton* stop_button_;
};

} // namespace qav
