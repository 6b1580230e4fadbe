/*
 * Runs the read, send and delete commands of the dialog, each as one blocking call over a single
 * shared `Transfer`. Each first goes through `begin`, which clears what the last command left
 * behind and checks that a scanner answers. The chosen steps then run in a fixed order, and the
 * first that gives false keeps the later ones from starting. What went wrong on the way gathers in
 * the transfer and is shown in one message. `stop` and `close` may cut in during a command, and
 * set `interrupted_` to silence that message.
 */
#include "link/flow/scanner_link.h"

#include "link/bank_exchange.h"
#include "link/channel_read.h"
#include "link/channel_upload.h"
#include "link/identification.h"
#include "link/trunk/id_read.h"
#include "link/trunk/settings_read.h"
#include "link/trunk/settings_send.h"
#include "link/trunk/talkgroup_send.h"
#include "link/trunk/type_read.h"

namespace qav {

using Scope = Selection::Scope;

ScannerLink::ScannerLink(Platform& platform, Programming& programming, Settings& settings,
                         RunState& run_state, TransferDisplay& display)
    : transfer_(platform, programming, settings, run_state, display)
{
    // Also breaks the lines of the messages that the transfer's steps build, not only those on the
    // wire.
    run_state.line_end = "\r";
    // A delay of 10 becomes 25, while 40 stays. `step_delay` reads the setting anew at each call,
    // so it sees the raised value.
    settings.cfg_delay1 = std::max(settings.cfg_delay1, shortest_delay);
}

void ScannerLink::open(Direction direction)
{
    transfer_.scanner.resume();
    // Without the scanner's types a Send would set each bank's anew, and with it a stock base frequency.
    transfer_.without_stopping([&] {
        // The greeting comes first because it opens the port.
        start_conversation(transfer_);
        read_trunk_types(transfer_, direction);
    });
}

bool ScannerLink::read(const Selection& selection)
{
    if (!begin(selection,
               "No scanner detected at comport. Check baudrate/comport/scanner is in remote mode") ||
        !selection_is_complete("download"))
        return false;
    // A part that was not chosen counts as finished, since its `!` is true and the call is
    // skipped.
    const bool finished = (!selection.frequencies || read_channels(transfer_)) &&
                          (!selection.trunk_ids || read_talkgroups(transfer_)) &&
                          (!selection.trunk_settings || read_trunk_settings(transfer_));
    // Also reached when a step has given up, so that the problems noted until then are still told.
    report_problems();
    return finished && close_read(transfer_);
}

bool ScannerLink::send(const Selection& selection)
{
    if (!begin(selection,
               "No scanner detected at comport. Check baudrate/comport/scanner is in remote mode."))
        return false;
    // Comes before the check of the selection, so the active banks go out even if no data has been
    // chosen.
    if (transfer_.settings.cfg_linkbank == 1 && !send_active_banks(transfer_))
        return false;
    if (!selection_is_complete("upload"))
        return false;
    // The closing step may have a problem to add.
    const bool finished =
        (!selection.frequencies || send_channels(transfer_)) && send_trunk_data() && close_send(transfer_);
    report_problems();
    return finished;
}

// A scope other than a single bank ends this without a message; a single bank still to be picked
// gets one from `bank_is_chosen`.
void ScannerLink::delete_bank(const Selection& selection)
{
    if (!begin(selection, "No scanner detected at comport. Check baudrate/comport is in remote mode") ||
        selection.scope != Scope::single_bank || !bank_is_chosen("delete"))
        return;
    // Unqualified, the name would find this member instead of the free function.
    qav::delete_bank(transfer_);
    report_problems();
}

void ScannerLink::stop()
{
    interrupted_ = true;
    transfer_.stop();
}

void ScannerLink::close()
{
    // Goes to the scanner directly: `Transfer::stop` would be held back during the opening, and
    // would reopen the port.
    interrupted_ = true;
    transfer_.scanner.stop();
    transfer_.scanner.close();
}

bool ScannerLink::begin(const Selection& selection, const QString& no_scanner)
{
    interrupted_ = false;
    transfer_.scanner.resume();
    transfer_.selection = selection;
    // Both lists cover one command; entries left standing would be told again after the next.
    transfer_.problems.clear();
    transfer_.held_back.clear();
    return detect_scanner(transfer_, no_scanner);
}

bool ScannerLink::selection_is_complete(const QString& verb)
{
    const Selection& selection = transfer_.selection;
    if (!selection.frequencies && !selection.trunk_ids && !selection.trunk_settings)
        transfer_.messages.tell(QString("Please select which data you want to %1.").arg(verb));
    else if (selection.scope == Scope::none)
        transfer_.messages.tell("Please select All Banks or Single Bank.");
    else
        return bank_is_chosen(verb);
    return false;
}

bool ScannerLink::bank_is_chosen(const QString& verb)
{
    // Tests whether there is a bank, not its number, because bank 0 is a valid choice.
    if (transfer_.selection.scope != Scope::single_bank || transfer_.selection.bank)
        return true;
    transfer_.messages.tell(QString("Please select which bank you want to %1.").arg(verb));
    return false;
}

bool ScannerLink::send_trunk_data()
{
    transfer_.scanner.discard_input();
    Tally tally(transfer_.scanner);
    // Both steps share one tally, so their failures are told as one count.
    const bool finished = (!transfer_.selection.trunk_settings || send_trunk_settings(transfer_, tally)) &&
                          (!transfer_.selection.trunk_ids || send_talkgroups(transfer_, tally));
    if (const int failures = tally.settle(); failures > 0)
        transfer_.problems
            << QString("Trunk commands that were refused, not answered or could not be sent: %1 (%2)")
                   .arg(failures)
                   .arg(tally.failed_items().join(", "));
    // A stop can also come after both steps have given true, so it is asked about once more.
    return finished && !transfer_.scanner.stopped();
}

void ScannerLink::report_problems()
{
    // A copy, so that the line on held-back values does not enter the transfer's own list.
    QStringList problems = transfer_.problems;
    if (const auto held_back = transfer_.held_back_values())
        problems << *held_back;
    if (!problems.isEmpty() && !interrupted_)
        transfer_.messages.tell(problems.join(u'\n'), "Warning", Icon::warning);
}

} // namespace qav
