/*
 * Exchanges with the scanner what belongs to whole banks: priority channels, tags and the sets of
 * active banks, and deletes the channels of a bank. Commands go out through the transfer's
 * conversation, while its display and list of problems tell the user how it went. The closing
 * steps return true at once if the selection or settings give them nothing to do, and otherwise
 * report whether the line held to the end.
 */
#include "link/bank_exchange.h"

#include "link/protocol.h"

namespace qav {
namespace {

/// The closing steps get no confirmations, but a line that has gone dead must not pass for success.
bool line_held(Transfer& transfer)
{
    // `give_up()` is reached only if the port is closed or the conversation was stopped, and its
    // result is then passed on.
    return (transfer.scanner.is_open() && !transfer.scanner.stopped()) || transfer.give_up(NoReply::silence);
}

// Sends one command followed by the letters of the banks whose flag is exactly 1. With the flags
// 1, 0, 1 and zeros after them, these are the letters of banks 0 and 2. If no bank is on, nothing
// is sent.
void send_letters(Conversation& scanner, const QString& command, const Table<int, numbanks>& banks_on)
{
    QString letters;
    for (int bank = 0; bank < numbanks; ++bank)
        if (banks_on[bank] == 1)
            letters += bank_letter(bank);
    if (!letters.isEmpty())
        scanner.send(command + letters);
}

} // namespace

void read_priority_channel(Transfer& transfer, int bank)
{
    // A reply without a usable number leaves the channel in the table unchanged.
    if (const auto number = priority_in(transfer.scanner.ask_and_wait(ask_priority(bank), 100ms), bank))
        transfer.programming.prio_channels[bank] = *number;
}

bool send_active_banks(Transfer& transfer)
{
    send_letters(transfer.scanner, "SB ", transfer.programming.scan_banks_on);
    send_letters(transfer.scanner, "CB ", transfer.programming.search_banks_on);
    return transfer.scanner.pause(500ms);
}

bool close_read(Transfer& transfer)
{
    if (!transfer.selection.frequencies)
        return true;
    transfer.display.show_status("Reading Prio Channels");
    // Goes through all banks, not just the selected ones.
    for (int bank = 0; bank < numbanks; ++bank)
        read_priority_channel(transfer, bank);
    return line_held(transfer);
}

bool close_send(Transfer& transfer)
{
    if (transfer.settings.cfg_synctagst != 1)
        return true;
    Conversation& scanner = transfer.scanner;
    const Programming& programming = transfer.programming;
    QStringList changed;
    for (const int bank : transfer.selection.banks().each()) {
        const QString& name = programming.bank_names[bank];
        scanner.ask_and_wait(set_bank_tag(bank, name), transfer.step_delay());
        // A name that `scanner_tag()` alters is listed with the tag that results. The user hears
        // of it in one note for all such banks, and the transfer goes on.
        if (scanner_tag(name) != name)
            changed << QString("Bank %1: %2").arg(bank_letter(bank), scanner_tag(name));
    }
    if (!changed.isEmpty())
        transfer.problems << QString("The scanner takes a tag of up to %1 characters, without accents. These "
                                     "banks got a tag that differs from their name:\n")
                                     .arg(tag_length) +
                                 changed.join(u'\n');
    for (const int bank : transfer.selection.banks().each()) {
        const int channel = programming.prio_channels[bank];
        // A number that is no valid priority channel is not sent but reported through
        // `hold_back()`, and the loop continues with the next bank.
        if (is_priority_number(channel))
            scanner.ask_and_wait(ask_priority(bank) + QString::number(channel), 200ms);
        else
            transfer.hold_back(bank_letter(bank), "priority channel", QString::number(channel));
    }
    return line_held(transfer);
}

void delete_bank(Transfer& transfer)
{
    const Span channels = transfer.selection.channels();
    // The expert setting skips the question. Without it the selection must hold a bank, because
    // the question names it, counted from 1.
    if (transfer.settings.cfg_expert != 1 &&
        !transfer.confirm(
            {QString("You selected to delete all data in bank %1.").arg(*transfer.selection.bank + 1),
             QString("%1 / %2").arg(channels.first).arg(channels.last)}))
        return;

    constexpr auto pace = 200ms;
    Conversation& scanner = transfer.scanner;
    std::vector<int> kept;
    scanner.pause(pace);
    for (const int number : channels.each()) {
        if (scanner.stopped())
            break;
        transfer.display.show_status(QString("Delete Channel %1").arg(number));
        transfer.show_channel(number, QString::number(number));
        // The pause before the next command is the time for this one's reply; the last has none.
        const QString command = program_channel(number, false, no_frequency);
        const Reply reply =
            number < channels.last ? scanner.ask_and_wait(command, pace) : scanner.ask(command);
        // No reply, an empty one and a refusal all count as not deleted. The loop carries on, so
        // one failure does not keep the other channels from being deleted.
        if (!reply || reply->isEmpty() || is_refusal(*reply))
            kept.push_back(number);
    }
    // After a stop the remaining channels were never tried and the list would be incomplete, so it
    // is not shown. The display is reset in either case.
    if (!scanner.stopped())
        transfer.note_channels("The scanner did not confirm the deletion of these channels:", kept);
    transfer.display.show_status({});
    transfer.display.show_channel("0");
    transfer.display.show_progress(0);
}

} // namespace qav
