#pragma once

#include "platform/rearrange.h"
#include "tables/programming.h"

#include <QStringList>

// Copying, moving and swapping talkgroups and scan lists.
namespace qav {

/// What the entries to choose from stand for. Only the active bank offers its dummy list.
struct TalkgroupScope {
    bool lists = false; ///< whole scan lists instead of single talkgroups
    bool all_banks = false;
    int edit_bank = 0;
};

QStringList talkgroup_entries(const Programming& programming, const TalkgroupScope& scope);

/// IDs and tags travel; the flags stay with their rows. A list takes its name along within the active bank.
void rearrange_talkgroups(Programming& programming, const TalkgroupScope& scope, Rearrangement how, int from,
                          int to);

} // namespace qav
