/*
 * Sends requests without waiting for each answer, gathers all replies in one text, and at the end
 * compares its line ends with the number of requests.
 */
#include "link/trunk/timed_read.h"

namespace qav {

std::optional<NoReply> TimedRead::start(const QString& command, Milliseconds limit)
{
    Conversation& scanner = transfer_.scanner;
    // Old input would add line ends that finish() takes for replies.
    scanner.discard_input();
    if (!request(command) || !scanner.pause(transfer_.pace_secs) ||
        !scanner.collect(reply_text_, std::not_fn(&QString::isEmpty), limit))
        return scanner.stopped() ? NoReply::stopped : NoReply::silence;
    transfer_.show_state(state_);
    return complete_last_reply();
}

std::optional<NoReply> TimedRead::tick()
{
    transfer_.scanner.pause(transfer_.step_delay());
    return complete_last_reply();
}

bool TimedRead::request(const QString& command)
{
    ++requests_;
    return transfer_.scanner.send(command);
}

std::optional<NoReply> TimedRead::finish()
{
    // Three requests need three CRs; a text that merely ends in one may still lack replies.
    const auto all_in = [&](const QString& text) { return text.count(u'\r') >= requests_; };
    if (transfer_.scanner.collect(reply_text_, all_in, Conversation::line_limit))
        return std::nullopt;
    return transfer_.scanner.stopped() ? NoReply::stopped : NoReply::silence;
}

// Makes sure only that the text ends with a whole line, not that each request has been answered.
std::optional<NoReply> TimedRead::complete_last_reply()
{
    if (transfer_.scanner.collect(reply_text_, ends_reply, Conversation::line_limit))
        return std::nullopt;
    return transfer_.scanner.stopped() ? NoReply::stopped : NoReply::unfinished;
}

} // namespace qav
