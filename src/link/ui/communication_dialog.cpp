/*
 * Opens the link when the dialog is activated, hands it what the user chose, and closes it on the
 * way out. Opening, transfer and deletion each set an activity before they start and go back to
 * idle after, and the cursor and the enabled controls follow from that activity. The status frame
 * is both a child widget and the display that the link reports to.
 */
#include "link/ui/communication_dialog.h"

#include "link/ui/selection_panel.h"
#include "link/ui/status_frame.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QPushButton>

namespace qav {

// `status_frame_` must stay declared ahead of `link_`, which is given a reference to it during
// construction.
CommunicationDialog::CommunicationDialog(Direction direction, Platform& platform, Programming& programming,
                                         Settings& settings, RunState& run_state, QWidget* parent)
    : Dialog("qavcomm8", direction == Direction::read ? "Read Data" : "Send Data", parent),
      direction_(direction), status_frame_(new StatusFrame(settings)),
      link_(platform, programming, settings, run_state, *status_frame_),
      selection_panel_(new SelectionPanel(direction, programming)),
      read_button_(button("read_button", "Read Data", [this] { transfer(); })),
      send_button_(button("send_button", "&Send Data", [this] { transfer(); })),
      delete_button_(button("delete_button", "&Delete Bank", [this] { delete_bank(); })),
      stop_button_(button("stop_button", "STOP", [this] { link_.stop(); }))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selection_panel_);
    layout->addWidget(status_frame_);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (QPushButton* one : {read_button_, send_button_, delete_button_, stop_button_})
        buttons->addWidget(one);
    resize(sizeHint().expandedTo({from_twips(7230), from_twips(5115)}));

    selection_panel_->on_scope_changed = [this] { update_controls(); };
    update_controls();
}

void CommunicationDialog::done(int result)
{
    link_.close();
    Dialog::done(result);
}

void CommunicationDialog::activated()
{
    set_activity(Activity::opening);
    link_.open(direction_);
    set_activity(Activity::idle);
}

void CommunicationDialog::transfer()
{
    const Selection selection = selection_panel_->take_selection();
    set_activity(Activity::transferring);
    const bool complete = direction_ == Direction::read ? link_.read(selection) : link_.send(selection);
    set_activity(Activity::idle);
    // Accepting ends in `done`, which closes the link. After an incomplete transfer the dialog
    // stays open for another try.
    if (complete)
        accept();
}

void CommunicationDialog::delete_bank()
{
    const Selection selection = selection_panel_->take_selection();
    set_activity(Activity::transferring);
    link_.delete_bank(selection);
    set_activity(Activity::idle);
}

void CommunicationDialog::set_activity(Activity activity)
{
    activity_ = activity;
    // Shows the latest texts at once, without waiting for the frame's timer.
    status_frame_->refresh();
    // Focus moves before `update_controls` disables the button just clicked, so that the keyboard
    // now works STOP.
    if (activity == Activity::transferring)
        stop_button_->setFocus();
    setCursor(activity == Activity::idle ? Qt::ArrowCursor : Qt::BusyCursor);
    update_controls();
}

// While the port is opening the data boxes can already be set, but for a Send the options wait
// until idle. Deleting needs the single-bank scope, in either direction.
void CommunicationDialog::update_controls()
{
    const bool idle = activity_ == Activity::idle;
    selection_panel_->setEnabled(activity_ != Activity::transferring);
    selection_panel_->enable_options(idle || direction_ == Direction::read);
    read_button_->setEnabled(idle && direction_ == Direction::read);
    send_button_->setEnabled(idle && direction_ == Direction::send);
    delete_button_->setEnabled(idle && selection_panel_->scope() == Selection::Scope::single_bank);
}

} // namespace qav
