#pragma once

#include "link/conversation.h"

#include <QStringList>

#include <deque>

namespace qav {

/// Counts the commands of the trunk sends that fail, and notes what they were for. Those sends do not wait
/// for each reply, but the scanner answers every command with one line, in order, so the lines can be matched
/// up afterwards.
class Tally {
public:
    explicit Tally(Conversation& scanner) : scanner_(scanner) {}

    /// `item` names what the command is for, as the user is told of it: "A A-3", "B fleet map block 2".
    void send(const QString& command, const QString& item) { send(command, item, true); }
    /// For a command that the scanner may refuse without harm.
    void offer(const QString& command, const QString& item) { send(command, item, false); }

    /// Books the replies that have arrived, and gives them.
    QString take_replies();
    /// The same, once they end in CR; after 2 s without that, all that are still out count as lost.
    QString await_replies();

    /// Waits a while for the replies that are still out, and gives the number of commands that failed.
    int settle();
    /// What those commands were for, once each.
    const QStringList& failed_items() const { return failed_items_; }

private:
    struct Awaited {
        QString item;
        bool refusal_counts;
    };

    void send(const QString& command, const QString& item, bool refusal_counts);
    void book(const QString& input);
    void write_off();
    void fail(const QString& item);

    Conversation& scanner_;
    std::deque<Awaited> awaited_; ///< for each reply that is out
    QString unfinished_;
    int failures_ = 0;
    QStringList failed_items_;
};

} // namespace qav
