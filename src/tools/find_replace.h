#pragma once

#include "platform/messages.h"
#include "tables/programming.h"

#include <optional>

// Find and Replace in the channel table. Both work in one bank or, given none, in the ten user banks.
namespace qav {

struct ChannelSearch {
    QString text;
    Field field = Field::frequency;
    std::optional<int> bank;
};

/// The number of the first channel behind number `after` whose field contains the text. Case counts,
/// except in tags.
std::optional<int> find_channel(const Programming& programming, const ChannelSearch& search, int after);

struct TagReplacement {
    QString find;
    QString replacement;
    std::optional<int> bank;
};

/// Replaces the first occurrence in each tag. A run over all banks shows each new tag, as most of them
/// are out of sight. With nothing to find it changes nothing, and says so.
void replace_in_tags(Programming& programming, const TagReplacement& request, Messages& messages);

} // namespace qav
