#pragma once

#include "tables/programming.h"

#include <ranges>

namespace qav {

enum class Direction { read, send };

/// From `first` to `last`, both included.
struct Span {
    auto each() const { return std::views::iota(first, last + 1); }

    int first;
    int last;
};

/// What the user has chosen to transfer.
struct Selection {
    enum class Scope { none, all_banks, single_bank, channel_range };

    /// Both are empty until a scope, and for a single bank the bank, has been chosen.
    Span banks() const;
    Span channels() const;

    bool frequencies = false;
    bool trunk_ids = false;
    bool trunk_settings = false;
    bool merge = false; ///< a read empties nothing first
    Scope scope = Scope::none;
    std::optional<int> bank;
    Span range{1, scanner_channels};
};

/// The text of a range box, replaced by the nearest channel if it is beyond the scanner's.
QString held_to_channels(const QString& text);

/// The channels between two such texts, in either order.
Span channel_range(const QString& one, const QString& other);

/// "3, 7-9, 12", of numbers in ascending order.
QString list_numbers(const std::vector<int>& numbers);
/// "B 25-50, C-J" for channels 75..500, as the banks' tabs number them: a whole bank is named by its letter
/// alone. Of channel numbers in ascending order.
QString list_channels(const std::vector<int>& numbers);

} // namespace qav
