/*
 * Answers the commands for channels. MA and PM name a channel by three digits and select it; the
 * settings and flags carry no number and act on the current channel, so they depend on the
 * selection made before them. Each pattern is paired with a handler that gets the captured texts
 * in `given`.
 */
#include "support/scanner/commands.h"

namespace qav::test {
namespace {

bool select(ScannerState& state, const QString& digits)
{
    const int number = digits.toInt();
    // Channels count from 1. A refused number leaves the selection and activity as they were.
    if (number < 1 || number > std::ssize(state.memory.channels))
        return false;
    state.selected_channel = number;
    state.activity = Activity::manual;
    return true;
}

QString report_channel(ScannerState& state, const Arguments& given)
{
    if (!select(state, given[0]))
        return refused;
    const ScannerChannel& channel = state.channel();
    // What the radio means by the last flag is not known. The program takes it for the trunk flag.
    return QString("C%1 F%2 T%3 D%4 L%5 A%6 R%7 N%3")
        .arg(given[0], channel.frequency, on_off(channel.trunk), on_off(channel.delay),
             on_off(channel.lockout), on_off(channel.attenuator), on_off(channel.record));
}

QString program_channel(ScannerState& state, const Arguments& given)
{
    if (!select(state, given[0]))
        return refused;
    // A frequency of zeros first resets every field, tone and flags included; any other keeps
    // them. Trunk flag and frequency are then set in both cases.
    if (given[2] == "00000000")
        state.channel() = {};
    state.channel().trunk = given[1] == "T";
    state.channel().frequency = given[2];
    return accepted;
}

/// `name` alone reports the value; with `separator` and one of `values` it sets it.
ScannerCommand text_setting(const QString& name, const QString& separator, const QString& values,
                            QString ScannerChannel::*setting)
{
    return {QString("%1(?:%2(%3))?").arg(name, separator, values),
            [=](ScannerState& state, const Arguments& given) {
                // The value is optional in the pattern: "RM" alone reports, as in "RM FM", and "RM
                // AM" sets AM.
                if (given[0].isEmpty())
                    return name + separator + state.channel().*setting;
                state.channel().*setting = given[0];
                return accepted;
            }};
}

ScannerCommand flag(const QString& name, bool ScannerChannel::*setting)
{
    // Returns a reference, so that the switch can change the channel's own flag and not a copy.
    return switch_command(name, [=](ScannerState& state) -> bool& { return state.channel().*setting; });
}

} // namespace

ScannerCommands channel_commands()
{
    return {
        {R"(MA(\d{3}))", report_channel},
        {R"(PM(\d{3})([T ])(\d{8}))", program_channel},
        text_setting("RM", " ", "FM|WFM|AM|NFM", &ScannerChannel::mode),
        text_setting("ST", " ", R"((?:5|6\.25|7\.5|10|12\.5|20|25|50|100)K|AUTO)", &ScannerChannel::step),
        text_setting("CS", "", R"(\d{3}L?)", &ScannerChannel::tone),
        flag("LO", &ScannerChannel::lockout),
        flag("AT", &ScannerChannel::attenuator),
        flag("AR", &ScannerChannel::record),
        flag("DL", &ScannerChannel::delay),
    };
}

} // namespace qav::test
