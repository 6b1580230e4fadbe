/*
 * Asks the scanner for the trunk type of one bank after another at a timed pace, and searches the
 * replies gathered so far before each new request. Once the replies for the first and the last
 * bank are both in, the types are stored and the read ends. Success and running out of ticks both
 * come back as a status text; an error stands for a wait that could not go on.
 */
#include "link/trunk/type_read.h"

#include "link/trunk/replies.h"
#include "link/trunk/timed_read.h"

namespace qav {
namespace {

/// One more than there are banks, to give the last reply time.
constexpr int most_ticks = numbanks + 1;

// A bank whose reply gives no type gets none in `scanner_trunk_types`, while its type in the table
// stays as it was.
void store_types(Transfer& transfer, const QString& replies, Direction direction)
{
    for (int bank = 0; bank < numbanks; ++bank) {
        const auto type = parse_trunk_type(replies, bank);
        transfer.scanner_trunk_types[bank] = type;
        if (type && direction == Direction::read)
            transfer.programming.trunk_types[bank] = *type;
    }
}

/// Gives the status to end with.
Result<QString, NoReply> run(Transfer& transfer, Direction direction)
{
    TimedRead read(transfer, XferState::trunk_type);
    if (const auto failure = read.start("TB A", 3s - transfer.pace_secs))
        return *failure;
    for (int step_counter = 1;; ++step_counter) {
        if (const auto failure = read.tick())
            return *failure;
        if (step_counter > most_ticks)
            return QString(type_read_failed);
        if (const QString replies = read.replies(); replies.contains("TB A ") && replies.contains("TB J ")) {
            store_types(transfer, replies, direction);
            return QString("Trunk type read Ok");
        }
        transfer.display.show_status(QString("Read trunktype/%1").arg(step_counter));
        read.request(QString("TB ") + bank_letter(step_counter - 1));
    }
}

} // namespace

void read_trunk_types(Transfer& transfer, Direction direction)
{
    transfer.display.show_status("Reading trunk type");
    const auto status = run(transfer, direction);
    transfer.display.show_status(status ? *status : QString());
    // Other failures just clear the status line.
    if (!status && status.error() == NoReply::unfinished)
        transfer.give_up(NoReply::unfinished);
}

} // namespace qav
