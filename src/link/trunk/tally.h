#pragma once

#include "link/conversation.h"

#include <deque>

namespace qav {

/// Counts the commands of the trunk sends that fail. Those sends do not wait for each reply, but the
/// scanner answers every command with one line, in order, so the lines can be matched up afterwards.
class Tally {
public:
    explicit Tally(Conversation& scanner) : scanner_(scanner) {}

    void send(const QString& command) { send(command, true); }
    /// For a command that the scanner may refuse without harm.
    void offer(const QString& command) { send(command, false); }
    /// Counts an item that cannot be put into a command.
    void skip() { ++failures_; }

    /// Books the replies that have arrived, and gives them.
    QString take_replies();
    /// The same, once they end in CR; after 2 s without that, all that are still out count as lost.
    QString await_replies();

    /// Waits a while for the last replies, and gives the number of commands that failed.
    int settle();

private:
    void send(const QString& command, bool refusal_counts);
    void book(const QString& input);
    void write_off();

    Conversation& scanner_;
    std::deque<bool> awaited_; ///< for each reply that is out, whether a refusal counts
    QString unfinished_;
    int failures_ = 0;
};

} // namespace qav
