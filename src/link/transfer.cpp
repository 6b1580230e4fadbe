/*
 * Holds the state and services that the steps of a transfer share. Steps note lesser problems in
 * lists for one message at the end, and call `give_up` when they cannot go on. A stop acts on the
 * scanner at once, except while `without_stopping` runs a step; then it is remembered and carried
 * out afterwards.
 */
#include "link/transfer.h"

#include "link/protocol.h"
#include "platform/text.h"

#include <utility>

namespace qav {

// `pace_secs` is worked out once, here, so later changes of the delay do not reach it: 100 ms
// rounds to 0 s and 600 ms to 1 s.
Transfer::Transfer(Platform& platform, Programming& programming, Settings& settings, RunState& run_state,
                   TransferDisplay& display)
    : messages(platform.messages), folder(platform.folder), programming(programming), settings(settings),
      run_state(run_state), display(display), scanner(platform, settings, run_state),
      pace_secs(std::chrono::round<std::chrono::seconds>(pacing_delay(settings)))
{
}

void Transfer::show_channel(int number, const QString& text)
{
    const auto [first, last] = selection.channels();
    display.show_channel(text);
    // Channel 75 of 51 to 100 is the 25th of 50, which shows as 50 percent.
    show_progress(number - first + 1, last - first + 1);
}

bool Transfer::confirm(const QStringList& lines)
{
    const QString question = lines.join(run_state.line_end) + run_state.line_end + "Are you sure?";
    return messages.ask(question, Buttons::yes_no, {}, Icon::critical) == Answer::yes;
}

bool Transfer::confirm_all_after_one_bank(const QString& history, const QString& consequence)
{
    if (selection.scope != Selection::Scope::all_banks || !run_state.one_bank_read)
        return true;
    messages.beep();
    if (!confirm({"WARNING: Please re-confirm data upload.", history, consequence}))
        return false;
    // Cleared only after a Yes, so a No leaves the question standing for the next send.
    run_state.one_bank_read = false;
    return true;
}

void Transfer::note_channels(const QString& problem, const std::vector<int>& numbers)
{
    if (!numbers.empty())
        problems << problem + ' ' + list_numbers(numbers);
}

void Transfer::hold_back(const QString& place, const QString& field, const QString& value)
{
    // What can go to the scanner is short; a value that is longer is shown by its start.
    const QString item = place + ' ' + field + ' ' + shortened(controls_to_blanks(value), 20);
    // Compared after shortening, so two long values with the same start in the same field are
    // noted once.
    if (!held_back.contains(item))
        held_back << item;
}

std::optional<QString> Transfer::held_back_values() const
{
    if (held_back.isEmpty())
        return std::nullopt;
    return "Not sent as in the file, the scanner has no such value: " + held_back.join(", ");
}

void Transfer::stop()
{
    if (stop_held_back_) {
        stop_pressed_ = true;
        return;
    }
    scanner.stop();
    scanner.reopen();
}

void Transfer::without_stopping(const std::function<void()>& step)
{
    stop_held_back_ = true;
    step();
    // Has to be cleared before the call of `stop` below, which would otherwise only remember the
    // press again.
    stop_held_back_ = false;
    // If the dialog has been closed as well, the port is to stay closed.
    if (std::exchange(stop_pressed_, false) && !scanner.stopped())
        stop();
}

bool Transfer::give_up(NoReply reason)
{
    // A stopped scanner gives no replies either, so a timeout is no news then.
    if (scanner.stopped())
        return false;
    // Within `without_stopping` this is held back as well, and takes effect once the step has
    // returned.
    stop();
    if (reason == NoReply::unfinished)
        messages.tell("CRLF timeout _ check baudrate / comport settings.");
    else
        messages.tell(
            "Communication Timeout. Please check if scanner is switched on/connected/in remote mode.",
            "Error");
    return false;
}

} // namespace qav
