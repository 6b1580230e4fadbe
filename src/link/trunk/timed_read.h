#pragma once

#include "link/transfer.h"

namespace qav {

/// A read whose requests go out at the pace of the clock, not of the replies. Those pile up, to be decoded
/// at the end. Each wait gives the reason if the read cannot go on.
class TimedRead {
public:
    TimedRead(Transfer& transfer, XferState state) : transfer_(transfer), state_(state) {}

    /// Sends the first request and waits for its reply.
    std::optional<NoReply> start(const QString& command, Milliseconds limit);
    /// Waits for the time of the next request.
    std::optional<NoReply> tick();
    /// False on a dead port.
    bool request(const QString& command);
    /// Waits a while for the replies that are still out.
    std::optional<NoReply> finish();

    /// Those that are complete.
    QString replies() const { return reply_text_.first(reply_text_.lastIndexOf(u'\r') + 1); }

private:
    std::optional<NoReply> complete_last_reply();

    Transfer& transfer_;
    XferState state_;
    QString reply_text_;
    int requests_ = 0;
};

} // namespace qav
