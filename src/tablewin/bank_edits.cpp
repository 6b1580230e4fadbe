/*
 * Moves, clears and tidies the channels of one bank in place. Moves go through `put`, which copies
 * a channel's data and then its number field. Both removals share `keep_only` and differ in their
 * test and in the filler for the bank's end.
 */
#include "tablewin/bank_edits.h"

#include "platform/numbers.h"
#include "tables/tags.h"

namespace qav {
namespace {

void put(Bank& bank, int number, const Channel& channel)
{
    bank[number].copy_data(channel);
    bank[number][Field::number] = channel[Field::number];
}

Channel empty_line(const QString& filler)
{
    Channel channel = Channel::blank("Empty", filler);
    channel[Field::number] = filler;
    return channel;
}

/// Closes up the channels that `keep` holds for, and fills the bank's end with empty ones.
void keep_only(Bank& bank, const QString& filler, const auto& keep)
{
    // `next` never passes `number`, so each channel is tested and read before its row is written
    // over.
    int next = 1;
    for (int number = 1; number <= chans_per_bank; ++number)
        if (keep(number))
            put(bank, next++, bank[number]);
    while (next <= chans_per_bank)
        put(bank, next++, empty_line(filler));
}

} // namespace

void clear_lines(Bank& bank, int from, int to)
{
    for (int number = from; number <= to; ++number)
        bank[number].copy_data({});
}

void insert_lines(Bank& bank, int from, int to)
{
    // Without this, a range such as 5..3 would make the shift -1 and read past the bank's end.
    if (to < from)
        return;
    // Runs from the bottom up so that a row is read before it is overwritten. For 3..4, row 5
    // takes row 3, and then rows 4 and 3 become empty.
    for (int number = chans_per_bank; number >= from; --number)
        put(bank, number, number > to ? bank[number - (to - from + 1)] : empty_line(" "));
}

std::optional<int> first_dropped(const Bank& bank, int from, int to)
{
    // Inserting 3 lines pushes out the last 3, so the search starts at `chans_per_bank` - 2.
    for (int number = chans_per_bank - (to - from); number <= chans_per_bank; ++number)
        if (bank[number].in_use())
            return number;
    return std::nullopt;
}

void remove_lines(Bank& bank, int from, int to)
{
    keep_only(bank, "", [&](int number) { return number < from || number > to; });
}

void remove_empty_lines(Bank& bank)
{
    keep_only(bank, " ", [&](int number) { return bank[number].in_use(); });
}

void clear_locked_out(Bank& bank)
{
    for (int number = 1; number <= chans_per_bank; ++number)
        if (bank[number][Field::lockout] == "1")
            bank[number][Field::frequency] = "Empty";
}

void trim_tags(Bank& bank)
{
    for (int number = 1; number <= file_chans_per_bank; ++number)
        bank[number][Field::tag] = left_aligned_tag(bank[number][Field::tag]);
}

void center_tags(Bank& bank)
{
    // Old blanks have to go first, or they would count as part of the tag's length. Halves round
    // to even here: 13 characters leave 3, and 1.5 becomes 2 blanks, where `centered_tag` puts 1.
    trim_tags(bank);
    for (int number = 1; number <= file_chans_per_bank; ++number)
        if (QString& tag = bank[number][Field::tag]; !tag.isEmpty())
            tag.prepend(QString(round_half_even(double(tag_length - tag.size()) / 2), u' '));
}

} // namespace qav
