#pragma once

#include "platform/ui/dialog.h"
#include "setdlg/settings_link.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace qav {

/// What a dialog needs to reach the scanner.
struct ScannerAccess {
    Platform& platform;
    const Settings& settings;
    const RunState& run_state;
};

/// A dialog that holds the port while it is open, and works without a scanner too. Closing it ends whatever
/// it is sending.
class ScannerDialog : public Dialog {
public:
    void done(int result) override;

protected:
    using Exchange = std::function<Status(SettingsLink&)>;

    ScannerDialog(const QString& name, const QString& title, const ScannerAccess& access, QStringList opening,
                  QWidget* parent);

    /// Puts a status line and a row of buttons below the contents. Read and Send are there if given; Ok and
    /// Cancel if there is something to `store`, else Close.
    void lay_out(QLayout* contents, const Exchange& read, const Exchange& send, std::function<void()> store);

    /// A button that is disabled while the dialog is talking.
    QPushButton* scanner_button(const QString& name, const QString& caption, std::function<void()> on_click);
    /// Runs the exchange, and shows `outcome` or reports its failure.
    void talk(const Exchange& exchange, const QString& outcome);

    Messages& messages() const { return messages_; }

private:
    void activated() override;
    Status while_busy(const Exchange& exchange);

    SettingsLink link_;
    Messages& messages_;
    QLabel* status_label_;
    QPushButton* ok_button_ = nullptr;
    QList<QPushButton*> scanner_buttons_;
};

} // namespace qav
