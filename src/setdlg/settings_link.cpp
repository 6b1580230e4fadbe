/*
 * Turns the raw conversation with the scanner into calls that either succeed or return an error
 * text ready to be shown. connect must come first, since it opens the port and sends the opening
 * commands. identify, set and ask then all go through exchange, which sends one command and judges
 * its reply.
 */
#include "setdlg/settings_link.h"

#include "link/protocol.h"
#include "platform/text.h"

namespace qav {
namespace {

// Used by ask; set waits for the pace taken from the settings instead.
constexpr Milliseconds read_pause = 100ms;

} // namespace

SettingsLink::SettingsLink(Platform& platform, const Settings& settings, const RunState& run_state,
                           QStringList opening)
    : line_(platform, settings, run_state), opening_(std::move(opening)), pace_(pacing_delay(settings))
{
    // The dialog's own keys stay in front, and the common commands follow them.
    for (const char* command : opening_commands)
        opening_ << command;
}

Status SettingsLink::connect()
{
    // An open port means that the opening commands have gone out, so connect can be called before
    // every exchange.
    if (line_.is_open())
        return {};
    if (const Status opened = line_.open(); !opened)
        return Error{port_unavailable(opened.error())};
    // The replies are ignored, so a silent scanner does not make connect fail; identify is what
    // finds that out.
    for (const QString& command : opening_)
        line_.ask_and_wait(command, pace_);
    return {};
}

Status SettingsLink::identify()
{
    const auto reply = exchange("SI", 300ms, Conversation::reply_limit);
    if (!reply || !is_bc898(*reply))
        return Error{"No scanner detected at comport. Check baudrate/comport/scanner is in remote mode"};
    return {};
}

Status SettingsLink::set(const QStringList& commands, Milliseconds limit)
{
    // Commands before the failing one have already been carried out and are not undone.
    for (const QString& command : commands)
        if (const auto reply = exchange(command, pace_, limit); !reply)
            return reply.error();
    return {};
}

Result<QString> SettingsLink::ask(const QString& command, const QString& key)
{
    const auto reply = exchange(command, read_pause, Conversation::reply_limit);
    if (!reply)
        return reply;
    if (const auto value = text_after(key, *reply))
        return *value;
    return strange_reply(command);
}

Result<QString> SettingsLink::exchange(const QString& command, Milliseconds pause, Milliseconds limit)
{
    // Control characters are blanked in the message because they may be the very reason why the
    // command cannot be sent.
    if (!line_.can_send(command))
        return Error{QString("\"%1\" cannot be sent to the scanner.").arg(controls_to_blanks(command))};
    QString reply = line_.ask_and_wait(command, pause);
    // The pause may have caught just part of the reply, so collecting goes on with the same text
    // until it is complete or the limit runs out.
    if (!line_.collect(reply, ends_reply, limit))
        return Error{QString("The scanner did not answer \"%1\".\n"
                             "Please check if scanner is switched on/connected/in remote mode.")
                         .arg(command)};
    if (is_refusal(reply))
        return Error{QString("The scanner refused \"%1\".").arg(command)};
    return reply;
}

Error strange_reply(const QString& command)
{
    return {QString("The scanner's answer to \"%1\" was not understood.").arg(command)};
}

} // namespace qav
