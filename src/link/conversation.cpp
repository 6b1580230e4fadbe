/*
 * Carries the talk with the scanner over one port, sending commands and gathering what arrives
 * until a reply is complete or its time is up. The waits all run through wait_until, which ends
 * them early once the stop flag is set.
 */
#include "link/conversation.h"

#include "platform/text.h"

namespace qav {

// Port and speed are taken once, here, while the run state is kept by reference and has to outlive
// this object.
Conversation::Conversation(Platform& platform, const Settings& settings, const RunState& run_state)
    : clock_(platform.clock), run_state_(run_state),
      port_(platform.ports.port(settings.com_port, settings.com_baud))
{
}

void Conversation::reopen()
{
    close();
    std::ignore = open();
}

bool Conversation::send(const QString& command, const QString& line_end)
{
    return !stopped_ && port_->send(command, line_end);
}

bool Conversation::pause(Milliseconds length)
{
    wait_until([] { return false; }, length);
    return !stopped_;
}

QString Conversation::take_input()
{
    return from_windows_1252(port_->read());
}

bool Conversation::collect(QString& text, const std::function<bool(const QString&)>& enough,
                           Milliseconds limit)
{
    const auto has_enough = [&] {
        text += take_input();
        return enough(text);
    };
    return wait_until(has_enough, limit);
}

// The two limits follow each other: a reply that begins after 0.9 s may end as late as 2.9 s.
Reply Conversation::await_reply()
{
    QString reply;
    if (!collect(reply, std::not_fn(&QString::isEmpty), reply_limit))
        return stopped_ ? NoReply::stopped : NoReply::silence;
    if (!collect(reply, ends_reply, line_limit))
        return stopped_ ? NoReply::stopped : NoReply::unfinished;
    return reply;
}

Reply Conversation::ask(const QString& command)
{
    discard_input();
    // After a stop the check is passed over, so that the result is `stopped` and not `unsendable`.
    if (!stopped_ && !can_send(command))
        return NoReply::unsendable;
    send(command);
    return await_reply();
}

QString Conversation::ask_and_wait(const QString& command, Milliseconds wait)
{
    discard_input();
    send(command);
    return pause(wait) ? take_input() : QString();
}

bool Conversation::wait_until(const Clock::Condition& done, Milliseconds limit)
{
    const Milliseconds deadline = clock_.now() + limit;
    // The flag is tested first, so no more input is taken after a stop.
    const bool ended = clock_.wait_until([&] { return stopped_ || done(); }, limit);
    // The clock gives up early only when the program is ending. Going on would send without pauses.
    if (!ended && clock_.now() < deadline)
        stop();
    return ended && !stopped_;
}

QString port_unavailable(const Error& error)
{
    return "The selected comport is already in use or not available in your system!\n" + error.text;
}

// Only the last character counts: if a second line has begun behind a CR, both come back as one
// reply.
bool ends_reply(const QString& text)
{
    return text.endsWith(u'\r');
}

} // namespace qav
