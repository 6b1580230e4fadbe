/*
 * Gives the setting dialogs their shared frame: a status line, the buttons and one link to the
 * scanner. A derived constructor builds its contents and then calls lay_out with its exchanges.
 * Button clicks reach talk, which runs the exchange through while_busy and reports the outcome;
 * while_busy connects first, so a port that could not be opened earlier is tried again.
 */
#include "setdlg/ui/scanner_dialog.h"

#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace qav {

ScannerDialog::ScannerDialog(const QString& name, const QString& title, const ScannerAccess& access,
                             QStringList opening, QWidget* parent)
    : Dialog(name, title, parent),
      link_(access.platform, access.settings, access.run_state, std::move(opening)),
      messages_(access.platform.messages), status_label_(plain_label("status_label"))
{
}

void ScannerDialog::done(int result)
{
    // Ok and Cancel both end up here. Stopping the link first makes an exchange that is still
    // running give up.
    link_.stop();
    Dialog::done(result);
}

void ScannerDialog::lay_out(QLayout* contents, const Exchange& read, const Exchange& send,
                            std::function<void()> store)
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // The window follows the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(contents);
    layout->addWidget(status_label_);
    layout->addLayout(buttons);

    if (read)
        buttons->addWidget(
            scanner_button("read_button", "&Read", [this, read] { talk(read, "Read from the scanner."); }));
    buttons->addWidget(
        scanner_button("send_button", "&Send", [this, send] { talk(send, "Sent to the scanner."); }));
    buttons->addStretch();
    // This is a plain button, so it stays enabled during an exchange and can break it off.
    buttons->addWidget(button("cancel_button", store ? "Cancel" : "Close", [this] { reject(); }));
    if (store) {
        ok_button_ = button("ok_button", "Ok", [this] { accept(); });
        buttons->addWidget(ok_button_);
        ok_button_->setDefault(true);
        // Runs on Ok alone; after Cancel the edits are simply dropped.
        connect(this, &QDialog::accepted, this, std::move(store));
    }
}

QPushButton* ScannerDialog::scanner_button(const QString& name, const QString& caption,
                                           std::function<void()> on_click)
{
    // Being in this list is what gets a button disabled by while_busy, including those that
    // derived dialogs make for themselves.
    return scanner_buttons_.emplace_back(button(name, caption, std::move(on_click)));
}

void ScannerDialog::talk(const Exchange& exchange, const QString& outcome)
{
    // Ok straight after Send would cut the sending short and look like success.
    if (ok_button_)
        ok_button_->setEnabled(false);
    const Status status = while_busy(exchange);
    if (ok_button_)
        ok_button_->setEnabled(true);
    // On failure this removes the "Talking to the scanner..." text that while_busy has set.
    status_label_->setText(status ? outcome : QString());
    // A stopped link means that the user closed the dialog, so the failure is expected and not
    // reported.
    if (!status && !link_.stopped())
        messages_.tell(status.error().text, "Error", Icon::warning);
}

// The exchange does nothing, so what remains is the connecting: the port is opened and the opening
// commands are sent as soon as the dialog becomes active.
void ScannerDialog::activated()
{
    // No message: the user may only have come to edit.
    const Status connected = while_busy([](SettingsLink&) { return Status(); });
    status_label_->setText(connected ? QString() : "The comport is not available.");
}

Status ScannerDialog::while_busy(const Exchange& exchange)
{
    // Disabling a focused button makes Qt move the focus elsewhere, so it is remembered here and
    // given back below. The QPointer turns null if the widget is destroyed in the meantime.
    const QPointer<QWidget> focused = focusWidget();
    const auto set_busy = [this](bool busy) {
        for (QPushButton* scanner_button : scanner_buttons_)
            scanner_button->setEnabled(!busy);
    };
    status_label_->setText("Talking to the scanner...");
    set_busy(true);
    Status status = link_.connect();
    // If connecting fails, the exchange is skipped and that error is the result.
    if (status)
        status = exchange(link_);
    set_busy(false);
    if (scanner_buttons_.contains(focused))
        focused->setFocus();
    return status;
}

} // namespace qav
