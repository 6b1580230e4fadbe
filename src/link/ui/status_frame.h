#pragma once

#include "link/transfer.h"

#include <QGroupBox>

class QLineEdit;
class QProgressBar;

namespace qav {

/// Shows how a transfer is going, and lets the user set its pace.
class StatusFrame final : public QGroupBox, public TransferDisplay {
public:
    explicit StatusFrame(Settings& settings);

    void show_status(const QString& text) override;
    void show_state(const QString& text) override;
    void show_channel(const QString& text) override;
    void show_progress(int percent) override;

private:
    QWidget* make_delay_controls();
    void set_delay(int milliseconds);

    Settings& settings_;
    QLineEdit* status_box_;
    QLineEdit* state_box_;
    QLineEdit* channel_box_;
    QLineEdit* delay_box_;
    QProgressBar* progress_bar_;
};

} // namespace qav
