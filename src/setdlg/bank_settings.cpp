/*
 * Carries bank tags and priority channels between the program's tables and the scanner. Sending
 * checks each bank while it gathers the commands, and hands them over in a single link.set() at
 * the end. Reading asks bank by bank and stores each channel as it arrives.
 */
#include "setdlg/bank_settings.h"

#include "link/protocol.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qav {

Status check_tag(const QString& owner, const QString& tag)
{
    if (!is_scanner_tag(tag))
        return Error{QString("%1: the scanner takes a tag of up to %2 characters, without accents.")
                         .arg(owner)
                         .arg(tag_length)};
    return {};
}

Status send_bank_tags(SettingsLink& link, const BankNames& names)
{
    QStringList commands;
    for (int bank = 0; bank < numbanks; ++bank) {
        // Returning from inside the loop drops the commands gathered for earlier banks.
        if (Status fits = check_tag(QString("Bank %1").arg(bank_letter(bank)), names[bank]); !fits)
            return fits;
        commands << set_bank_tag(bank, names[bank]);
    }
    return link.set(commands);
}

Status read_priority_channels(SettingsLink& link, PriorityChannels& channels)
{
    for (int bank = 0; bank < numbanks; ++bank) {
        const QString command = ask_priority(bank);
        const auto number = link.ask(command, command);
        if (!number)
            return number.error();
        // Only the first three characters are used, and spaces around the digits are allowed.
        // Checking before storing leaves the bank's old channel in place after a strange reply.
        if (!is_digits(number->left(3).trimmed()))
            return strange_reply(command);
        channels[bank] = leading_int(number->left(3));
    }
    return {};
}

Status send_priority_channels(SettingsLink& link, const PriorityChannels& channels)
{
    QStringList commands;
    for (int bank = 0; bank < numbanks; ++bank) {
        if (channels[bank] < 1 || channels[bank] > scanner_channels)
            return Error{QString("Bank %1: the scanner has no channel %2.")
                             .arg(bank_letter(bank))
                             .arg(channels[bank])};
        // The question with a number behind it is the command that sets: channel 7 is added as
        // "007".
        commands << ask_priority(bank) + zero_padded(channels[bank], 3);
    }
    return link.set(commands);
}

} // namespace qav
