#include "link/selection.h"

#include "platform/numbers.h"

#include <QStringList>

#include <algorithm>

namespace qav {

Span Selection::banks() const
{
    if (scope == Scope::all_banks)
        return {0, numbanks - 1};
    if (scope == Scope::single_bank && bank)
        return {*bank, *bank};
    return {0, -1};
}

Span Selection::channels() const
{
    if (scope == Scope::channel_range)
        return range;
    return {channel_number(banks().first, 1), channel_number(banks().last, chans_per_bank)};
}

QString held_to_channels(const QString& text)
{
    const double value = leading_number(text);
    const double held = std::clamp<double>(value, 1, scanner_channels);
    return held == value ? text : number_text(held);
}

Span channel_range(const QString& one, const QString& other)
{
    const auto [low, high] =
        std::minmax({leading_number(held_to_channels(one)), leading_number(held_to_channels(other))});
    const int last = int(round_half_even(high));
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

} // namespace qav
