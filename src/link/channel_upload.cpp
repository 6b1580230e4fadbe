/*
 * Writes the selected channels into the scanner, once the user has agreed and the hold key has
 * been pressed twice. For each channel the sender first sends a program command with the frequency
 * and trunk flag, then, if the channel is in use, its settings one by one. The first channel of a
 * bank is preceded by the bank's trunk type, where needed, and by "MA". Values that cannot be sent
 * are held back and reported, and refused data is noted without stopping the upload. A missing
 * reply makes the channel be tried again from its start, and ends the upload when the retries are
 * used up.
 */
#include "link/channel_upload.h"

#include "link/channel_commands.h"
#include "link/channel_replies.h"
#include "link/protocol.h"
#include "link/trace.h"
#include "link/watchdog.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/frequency.h"

namespace qav {
namespace {

bool is_on(const Channel& channel, Field field)
{
    return channel[field] == "1";
}

bool bank_has_trunk(const Bank& bank)
{
    // Looks at the scanner's own channels only, leaving out row 0 and the rows that only a file
    // can fill.
    return std::any_of(bank.begin() + 1, bank.begin() + 1 + chans_per_bank,
                       [](const Channel& channel) { return is_on(channel, Field::trunk); });
}

/// How the user is told of a field whose value is not sent.
QString field_name(Field field)
{
    switch (field) {
    case Field::frequency: return "frequency";
    case Field::step: return "step";
    case Field::delay: return "delay";
    case Field::mode: return "mode";
    // Another field that can be held back needs a case of its own, or the user is told of a tone.
    default: return "tone";
    }
}

bool upload_confirmed(Transfer& transfer)
{
    const Selection& selection = transfer.selection;
    // Only a single bank is turned away for being unused; in the other scopes empty channels go
    // out and clear the scanner's.
    if (selection.scope == Selection::Scope::single_bank &&
        !bank_used(transfer.programming, *selection.bank)) {
        transfer.messages.tell("There is nothing to send!");
        return false;
    }
    const auto [first, last] = selection.channels();
    if (transfer.settings.cfg_expert != 1 &&
        !transfer.confirm({"Please confirm data upload.", QString("Channels: %1 / %2").arg(first).arg(last)}))
        return false;
    // Reached in expert mode too, which skips only the question before it.
    return transfer.confirm_all_after_one_bank(
        "You previously downloaded 1 bank and now you want to upload all banks.",
        "All remaining channels will be cleared!");
}

class ChannelSender {
public:
    explicit ChannelSender(Transfer& transfer)
        : transfer_(transfer), scanner_(transfer.scanner), trace_(transfer.folder, "txlog.txt")
    {
    }

    bool send(Span channels)
    {
        std::vector<int> refused;
        // Stops at the first channel that fails or when the user stops. The refused channels found
        // until then are still reported below.
        const bool finished = std::ranges::all_of(channels.each(), [&](int number) {
            if (!with_retries(transfer_, [&] { return senddata(number); }))
                return false;
            if (refused_)
                refused.push_back(number);
            return scanner_.pause(transfer_.pace_secs);
        });
        transfer_.note_channels("The scanner refused data of these channels:", refused);
        return finished;
    }

private:
    // Sends one channel from start to end and is the unit that is retried, so it clears the
    // refusal of an earlier attempt and enters the bank again if it is at its first channel.
    Attempt senddata(int number)
    {
        refused_ = false;
        // A range that begins in the middle of a bank goes without this for that bank.
        if (channel_in_bank(number) == 1)
            enter_bank(bank_of(number));
        // Also gives the reply to the "MA" of enter_bank time to arrive, as nobody awaits it
        // there.
        if (!scanner_.pause(2 * transfer_.step_delay()))
            return NoReply::stopped;

        transfer_.show_channel(number, QString::number(number));
        const auto digits = digits_to_send(number);
        if (!digits)
            return {}; // the scanner keeps what it has

        const Channel& channel = transfer_.programming.channel(number);
        const QString program = program_channel(number, is_on(channel, Field::trunk), *digits);
        trace_channel(number, program);
        transfer_.display.show_status(program);
        const bool empty = digits == no_frequency;
        // For an empty channel this is the only exchange, so it carries the state of the last one.
        const Attempt programmed =
            note(exchange_program(number, program, empty ? XferState::last_setting : XferState::program));
        return programmed && !empty ? send_settings(number, program, *digits) : programmed;
    }

    /// Notes a frequency that does not go as the table holds it. Nothing for one that cannot go at all.
    std::optional<QString> digits_to_send(int number)
    {
        const QString& frequency = transfer_.programming.channel(number)[Field::frequency];
        const auto digits = frequency_digits(transfer_.programming.channel(number));
        const bool empty = digits == no_frequency;
        // An unreadable text can come out as the empty channel's digits, which would clear the
        // channel unnoticed; the user is told unless the text itself stands for no frequency.
        if (!digits || (empty && !means_no_frequency(frequency)))
            hold_back(number, Field::frequency);
        if ((!digits || empty) && frequency != format_frequency(Hertz(0)))
            trace_.write("Error: NOT_8 senddata txd:" + controls_to_blanks(frequency) +
                         QString(" bk:%1 ka:%2").arg(bank_of(number)).arg(channel_in_bank(number)));
        return digits;
    }

    /// On a slow line the long reply to a bank's "MA" outlasts the pause, and must not pass for this one.
    Reply exchange_program(int number, const QString& program, XferState state)
    {
        // Taken before the command goes out, so that a report split around it can be joined again:
        // "C0" here and "01", its flags and a CR in the reply make one line with the marker
        // "C001".
        const QString early = scanner_.take_input();
        const Reply reply = exchange(transfer_, program, state);
        if (!reply || channel_in_bank(number) != 1)
            return reply;
        const QString heard = early + *reply;
        const qsizetype report = heard.indexOf(channel_marker(number));
        // If the first CR after the marker is also the last character heard, nothing has followed
        // the report and the real reply is still to come. If more follows, the reply already holds
        // it.
        const bool report_came_last = report >= 0 && heard.indexOf(u'\r', report) == heard.size() - 1;
        return report_came_last ? scanner_.await_reply() : reply;
    }

    void enter_bank(int bank)
    {
        const Programming& programming = transfer_.programming;
        // The trunk check comes first because announce_type_change also writes the status.
        if (bank_has_trunk(programming.channels[bank]) && announce_type_change(transfer_, bank)) {
            if (const auto command = preset_trunk_type(bank, trunk_type(programming.trunk_types[bank])))
                scanner_.send(*command);
            scanner_.pause(100ms);
        }
        scanner_.send(select_channel(channel_number(bank, 1)));
    }

    // Stops at the first missing reply. A held back field does not stop it, and the fields after
    // it are still sent.
    Attempt send_settings(int number, const QString& program, const QString& digits)
    {
        const Channel& channel = transfer_.programming.channel(number);
        const auto tone = tone_of(channel);
        if (!tone) // sent as the sheet shows it, without a tone
            hold_back(number, Field::tone);
        // The order of the rows fixes both the order of sending and the state of each command, so
        // it has to match XferState.
        const std::pair<Field, std::optional<QString>> commands[] = {
            {Field::step, set_step(channel)},
            {Field::frequency, program}, // again, now that the scanner knows which step to round it to
            {Field::lockout, set_switch("LO", is_on(channel, Field::lockout))},
            {Field::attenuator, set_switch("AT", is_on(channel, Field::attenuator))},
            {Field::line_out, set_switch("AR", is_on(channel, Field::line_out))},
            {Field::delay, set_delay(channel)},
            {Field::mode, set_mode(channel)},
            {Field::tone, set_tone(tone.value_or(0))},
        };
        auto state = XferState::program;
        for (const auto& [field, command] : commands) {
            // Counted before the check for a missing command, so that a field held back does not
            // shift the states of those after it.
            state = XferState(int(state) + 1);
            if (!command) {
                hold_back(number, field);
                continue;
            }
            scanner_.pause(transfer_.step_delay());
            // The frequency row is recognised by its text, being the only one that repeats the
            // program command.
            const bool keyed = command == program && wants_keyed_entry(channel);
            if (const Attempt sent = keyed ? key_in(digits, state) : ask(*command, state); !sent)
                return sent;
        }
        return {};
    }

    void hold_back(int number, Field field)
    {
        const QString place = QString("%1 %2").arg(bank_letter(bank_of(number))).arg(channel_in_bank(number));
        transfer_.hold_back(place, field_name(field), transfer_.programming.channel(number)[field]);
    }

    bool wants_keyed_entry(const Channel& channel)
    {
        Settings& settings = transfer_.settings;
        // With this option the shared setting is rewritten for each channel that gets here and
        // keeps the last channel's value: 0 where the step is that of band plan A, otherwise 1.
        if (settings.cfg_option2 == 1)
            settings.cfg_9khz = step_suits_band(channel) ? 0 : 1;
        return settings.cfg_9khz == 1;
    }

    Attempt key_in(const QString& digits, XferState state)
    {
        // An empty entry sends nothing but still takes its pause, so eight digits, the point and
        // two enters take the same eleven pauses at any frequency.
        for (const QString& key : frequency_keys(digits)) {
            scanner_.pause(pacing_delay(transfer_.settings));
            if (!key.isEmpty())
                scanner_.send(key);
        }
        scanner_.pause(pacing_delay(transfer_.settings));
        // Single keys go out without awaiting a reply, so a refusal of any of them is looked for
        // in what has gathered by now.
        refused_ |= is_refusal(scanner_.take_input());
        return ask(press_key(Key::frequency_channel), state);
    }

    Attempt ask(const QString& command, XferState state) { return note(exchange(transfer_, command, state)); }

    Attempt note(const Reply& reply)
    {
        // A command that the port will not send would fail again on a retry, so it counts as
        // refused data and the channel goes on.
        if (!reply && reply.error() == NoReply::unsendable) {
            refused_ = true;
            return {};
        }
        if (!reply)
            return reply.error();
        refused_ |= is_refusal(*reply);
        return {};
    }

    void trace_channel(int number, const QString& program) const
    {
        const Programming& programming = transfer_.programming;
        const int bank = bank_of(number);
        // The two trunk types go in with one call of arg, so that a "%" in the first is not taken
        // for the place of the second.
        trace_.write(
            "PM" + zero_padded(number, 3) + ' ' + program +
            QString(" ts:%1 chanid:%2 bank:%3 ch:%4 tyes:%5 ttype:%6 ttyper:%7")
                .arg(channel_in_bank(number) - 1)
                .arg(number)
                .arg(bank)
                .arg(channel_in_bank(number))
                .arg(int(bank_has_trunk(programming.channels[bank])))
                .arg(programming.trunk_types[bank], transfer_.scanner_trunk_types[bank].value_or("")));
    }

    Transfer& transfer_;
    Conversation& scanner_;
    Trace trace_;
    bool refused_ = false; ///< something of the channel being sent
};

} // namespace

bool send_channels(Transfer& transfer)
{
    if (!upload_confirmed(transfer))
        return false;
    transfer.scanner.ask_and_wait(press_key(Key::hold), transfer.step_delay());
    transfer.scanner.ask_and_wait(press_key(Key::hold), transfer.step_delay());
    // Asked here because ask_and_wait gives the same empty text for a stop as for silence.
    return !transfer.scanner.stopped() && ChannelSender(transfer).send(transfer.selection.channels());
}

bool announce_type_change(Transfer& transfer, int bank)
{
    // A scanner type that is not known counts as empty, so a bank with a type in the table is then
    // announced and one without is not.
    if (transfer.settings.cfg_option8 != 0 ||
        transfer.programming.trunk_types[bank] == transfer.scanner_trunk_types[bank].value_or(""))
        return false;
    transfer.display.show_status("setting trunktype required.. please wait..");
    return true;
}

} // namespace qav
