#pragma once

#include "link/transfer.h"

#include <QGroupBox>
#include <QTimer>

class QLineEdit;
class QProgressBar;

namespace qav {

/// Shows how a transfer is going, and lets the user set its pace. It redraws a few times a second, not for
/// each command: nobody reads that fast, and drawing would lengthen the transfer.
class StatusFrame final : public QGroupBox, public TransferDisplay {
public:
    explicit StatusFrame(Settings& settings);

    void show_status(const QString& text) override;
    void show_state(const QString& text) override;
    void show_channel(const QString& text) override;
    void show_progress(int percent) override;

    /// Shows the latest values now.
    void refresh();

private:
    void refresh_soon();
    QWidget* make_delay_controls();
    void set_delay(int milliseconds);

    Settings& settings_;
    QString status_ = "No data";
    QString state_;
    QString channel_ = "000";
    int percent_ = 0;
    QTimer refresh_timer_;
    QLineEdit* status_box_;
    QLineEdit* state_box_;
    QLineEdit* channel_box_;
    QLineEdit* delay_box_;
    QProgressBar* progress_bar_;
};

} // namespace qav
