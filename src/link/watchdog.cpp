/*
 * Sends commands and decides what a missing reply leads to. Only silence is retried; other
 * failures give up at once.
 */
#include "link/watchdog.h"

#include "link/protocol.h"

namespace qav {
namespace {

constexpr int most_attempts = 10;
constexpr int quiet_retries = 2;

/// The bare line ends flush out a command of which the scanner got only half.
void reset_port(Conversation& scanner)
{
    scanner.reopen();
    scanner.ask_and_wait({}, 200ms);
    scanner.ask_and_wait({}, 200ms);
}

} // namespace

Reply exchange(Transfer& transfer, const QString& command, XferState state)
{
    const Reply reply = transfer.scanner.ask(command);
    // A refusal is still returned as a reply; in states past `XferState::program` it is shown like
    // any other.
    if (reply && is_refusal(*reply) && state <= XferState::program)
        transfer.display.show_state("???");
    else if (reply)
        transfer.show_state(state);
    return reply;
}

bool with_retries(Transfer& transfer, const std::function<Attempt()>& attempt)
{
    for (int retry_count = 1;; ++retry_count) {
        const Attempt outcome = attempt();
        if (outcome)
            return true;
        if (outcome.error() != NoReply::silence)
            return transfer.give_up(outcome.error());

        // The first two silences change only the state shown; from the third on, the status
        // reports an error as well.
        if (retry_count > quiet_retries)
            transfer.display.show_status(QString("Error: retrycount:  %1").arg(retry_count));
        transfer.display.show_state(QString::number(retry_count));
        // Tested before the reset, so the tenth silence ends the run without another `reset_port`.
        if (retry_count == most_attempts)
            return transfer.give_up(NoReply::silence);
        reset_port(transfer.scanner);
    }
}

} // namespace qav
