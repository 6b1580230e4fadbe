/*
 * Holds a queue of the commands still unanswered and books each finished line against its front,
 * so one missing or extra line would shift the blame to a neighbour until the queue is emptied.
 */
#include "link/trunk/tally.h"

#include "link/protocol.h"

#include <QStringList>

namespace qav {

QString Tally::take_replies()
{
    const QString input = scanner_.take_input();
    book(input);
    return input;
}

QString Tally::await_replies()
{
    QString input;
    const bool answered = !awaited_.empty() && scanner_.collect(input, ends_reply, Conversation::line_limit);
    book(input);
    if (!answered)
        write_off();
    return input;
}

int Tally::settle()
{
    // Ends because each round either books at least one line or writes off the whole queue.
    while (!awaited_.empty())
        await_replies();
    return failures_;
}

void Tally::send(const QString& command, const QString& item, bool refusal_counts)
{
    // A command that did not go out gets no reply, so it fails at once and must not join the
    // queue.
    if (scanner_.send(command))
        awaited_.push_back({item, refusal_counts});
    else
        fail(item);
}

void Tally::book(const QString& input)
{
    QStringList lines = (unfinished_ + input).split(u'\r');
    // "OK\rER" books "OK" and keeps "ER" for the next input.
    unfinished_ = lines.takeLast();
    for (const QString& line : lines) {
        if (awaited_.empty())
            return;
        if (awaited_.front().refusal_counts && is_refusal(line))
            fail(awaited_.front().item);
        awaited_.pop_front();
    }
}

void Tally::write_off()
{
    for (const Awaited& lost : awaited_)
        fail(lost.item);
    awaited_.clear();
    unfinished_.clear();
}

void Tally::fail(const QString& item)
{
    ++failures_;
    if (!failed_items_.contains(item))
        failed_items_ << item;
}

} // namespace qav
