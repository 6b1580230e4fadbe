/*
 * Turns the user's choice into spans of banks and channels, and lists of channel numbers into
 * short text for messages. Spans include both ends, so an empty one has its last number below its
 * first. Range texts are first held to the scanner's channels and then rounded to whole numbers.
 */
#include "link/selection.h"

#include "platform/numbers.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace qav {

Span Selection::banks() const
{
    if (scope == Scope::all_banks)
        return {0, numbanks - 1};
    if (scope == Scope::single_bank && bank)
        return {*bank, *bank};
    // Empty, as `each` then counts from 0 up to but not including 0. A channel range ends here
    // too, as it names no banks.
    return {0, -1};
}

Span Selection::channels() const
{
    if (scope == Scope::channel_range)
        return range;
    // Without banks this runs from channel 1 to the last of bank -1, which is 0, so it is empty
    // too.
    return {channel_number(banks().first, 1), channel_number(banks().last, chans_per_bank)};
}

QString held_to_channels(const QString& text)
{
    const double value = leading_number(text);
    const double held = std::clamp<double>(value, 1, scanner_channels);
    // A value within the limits gives back the text as typed, so only one beyond them is
    // rewritten: "0" becomes "1".
    return held == value ? text : number_text(held);
}

Span channel_range(const QString& one, const QString& other)
{
    // The braces matter: `minmax` of a list returns values, where its two-argument form would
    // return references to temporaries.
    const auto [low, high] =
        std::minmax({leading_number(held_to_channels(one)), leading_number(held_to_channels(other))});
    const int last = int(round_half_even(high));
    // Low halves round to odd, high ones to even: 2.5 and 3.5 give 3 to 4. With 2.5 twice the
    // results are 3 and 2, and `min` keeps the first from passing the last.
    return {std::min(int(round_half_even(low - 1)) + 1, last), last};
}

QString list_numbers(const std::vector<int>& numbers)
{
    std::vector<Span> runs;
    for (const int number : numbers) {
        if (!runs.empty() && runs.back().last + 1 == number)
            runs.back().last = number;
        else
            runs.push_back({number, number});
    }
    QStringList texts;
    for (const auto [first, last] : runs)
        texts << (first == last ? QString::number(first) : QString("%1-%2").arg(first).arg(last));
    return texts.join(", ");
}

QString list_channels(const std::vector<int>& numbers)
{
    QStringList texts;
    std::optional<Span> whole_banks;
    const auto end_whole_banks = [&] {
        // The exchange also empties `whole_banks`, so calling this with no run open adds nothing.
        if (const auto banks = std::exchange(whole_banks, std::nullopt))
            texts << (banks->first == banks->last
                          ? QString(bank_letter(banks->first))
                          : QString("%1-%2").arg(bank_letter(banks->first)).arg(bank_letter(banks->last)));
    };
    for (auto from = numbers.begin(); from != numbers.end();) {
        const int bank = bank_of(*from);
        const auto to =
            std::find_if(from, numbers.end(), [&](int number) { return bank_of(number) != bank; });
        // For channels 75 to 500, bank B has only 26 numbers and is written out. C has all 50 and
        // opens a run, which D to J lengthen.
        if (to - from < chans_per_bank) {
            end_whole_banks();
            std::vector<int> in_bank;
            std::ranges::transform(from, to, std::back_inserter(in_bank), channel_in_bank);
            texts << bank_letter(bank) + QString(' ') + list_numbers(in_bank);
        } else if (whole_banks && whole_banks->last == bank - 1) {
            whole_banks->last = bank;
        } else {
            end_whole_banks();
            whole_banks = Span{bank, bank};
        }
        from = to;
    }
    // A run that reaches the end of the list has not been written yet.
    end_whole_banks();
    return texts.join(", ");
}

} // namespace qav
