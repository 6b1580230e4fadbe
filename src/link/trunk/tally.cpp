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
    while (!awaited_.empty())
        await_replies();
    return failures_;
}

void Tally::send(const QString& command, bool refusal_counts)
{
    if (scanner_.send(command))
        awaited_.push_back(refusal_counts);
    else
        ++failures_;
}

void Tally::book(const QString& input)
{
    QStringList lines = (unfinished_ + input).split(u'\r');
    unfinished_ = lines.takeLast();
    for (const QString& line : lines) {
        if (awaited_.empty())
            return;
        if (awaited_.front() && is_refusal(line))
            ++failures_;
        awaited_.pop_front();
    }
}

void Tally::write_off()
{
    failures_ += int(awaited_.size());
    awaited_.clear();
    unfinished_.clear();
}

} // namespace qav
