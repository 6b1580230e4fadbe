/*
 * Reads and sends the scanner's general settings, which are one-letter choices and a list of FIPS
 * codes. The program holds a choice as the position of its letter in the parameter's `letters`,
 * and a missing code as an empty string. Reading stores as it goes and stops at the first failure;
 * sending builds all the commands before it hands any over.
 */
#include "setdlg/general_parameters.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace qav {
namespace {

// A missing code is sent as zeros but comes back as dashes, so the two cannot share a constant.
constexpr auto no_fips_code_sent = "000000";
constexpr auto no_fips_code_read = "------";

QString ask_fips_code(int index)
{
    return "FP " + zero_padded(index, 2);
}

bool is_fips_code(const QString& text)
{
    return text.size() == fips_code_length && is_digits(text);
}

} // namespace

Status read_general_parameters(SettingsLink& link, GeneralParameters& general)
{
    for (std::size_t index = 0; index < std::size(parameters); ++index) {
        const Parameter& parameter = parameters[index];
        const auto letter = link.ask(parameter.command, parameter.command);
        if (!letter)
            return letter.error();
        // If `letters` were "AB", a reply of "B" would give 1. An empty reply and an unknown
        // letter both give -1, and so the same error.
        const auto choice = letter->isEmpty() ? -1 : QString(parameter.letters).indexOf(letter->front());
        if (choice < 0)
            return strange_reply(parameter.command);
        general.choices.at(index) = int(choice);
    }
    for (int index = 0; index < general.fips_codes.size(); ++index) {
        const auto reply = link.ask(ask_fips_code(index), "FIPS"); // "FIPS 03 006037"
        if (!reply)
            return reply.error();
        // Without "FIPS" the example leaves " 03 006037", where the code starts at position 4.
        const QString code = reply->mid(4, fips_code_length);
        if (!is_fips_code(code) && code != no_fips_code_read)
            return strange_reply(ask_fips_code(index));
        general.fips_codes[index] = code == no_fips_code_read ? QString() : code;
    }
    return {};
}

Status send_general_parameters(SettingsLink& link, const GeneralParameters& general)
{
    QStringList commands;
    // A negative choice is skipped, so no command is sent for that parameter.
    for (std::size_t index = 0; index < std::size(parameters); ++index)
        if (const int choice = general.choices.at(index); choice >= 0)
            commands << QString(parameters[index].command) + parameters[index].letters[choice];
    for (int index = 0; index < general.fips_codes.size(); ++index) {
        QString code = general.fips_codes[index].trimmed();
        // Dashes are accepted here too, as another way to write an empty code.
        if (code.isEmpty() || code == no_fips_code_read)
            code = no_fips_code_sent;
        if (!is_fips_code(code))
            return Error{QString("FIPS code %1 must have six digits, or be empty.").arg(index + 1)};
        // Index 3 gives "FP 03 006037", while the message above counts from 1 and would call it
        // code 4.
        commands << ask_fips_code(index) + ' ' + code;
    }
    return link.set(commands);
}

Status reset_scanner(SettingsLink& link)
{
    return link.set({"AC"}, 15s); // wiping takes the scanner a while
}

} // namespace qav
