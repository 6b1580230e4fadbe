#pragma once

#include <utility>

namespace qav {

enum class Rearrangement { copy, move, swap };

/// Copies, moves or swaps between two different places. A move leaves `vacated` behind.
template <class T>
void rearrange(Rearrangement how, T& from, T& to, const T& vacated = {})
{
    if (how == Rearrangement::swap)
        return std::swap(from, to);
    to = from;
    if (how == Rearrangement::move)
        from = vacated;
}

} // namespace qav
