/*
 * Checks how talkgroups and whole scan lists are listed and rearranged. A scope selects rows or
 * lists, in one bank or in all, and the position of an entry in the list made for that scope is
 * also the index that a rearrangement takes.
 */
#include "trunk/talkgroup_moves.h"

#include "support/sandbox.h"

namespace qav::test {
namespace {

using TalkgroupMoves = SandboxTest;
using enum Rearrangement;

TEST_F(TalkgroupMoves, EachScopeHasItsEntries)
{
    programming.tg_table[5][23] = {"1234", "FIRE"};
    programming.scanlist_names[5][dummy_list] = "Spare";
    // One bank has 110 rows including the dummy list; across all banks that list is left out,
    // giving 10 * 100 entries. Entry 523 is therefore bank 5, row 23, and list entry 52 is bank 5,
    // list 2.
    const struct {
        TalkgroupScope scope;
        int count;
        int entry;
        QString text;
    } cases[] = {{{false, false, 5}, 110, 23, "3 - 3 : 1234 - FIRE"},
                 {{false, true, 0}, 1000, 523, "Bank F: 3 - 3 : 1234 - FIRE"},
                 {{true, false, 5}, 11, 2, "3: Bank 6 List 3"},
                 {{true, false, 5}, 11, 10, "Dummy: Spare"},
                 {{true, true, 0}, 100, 52, "Bank F: Bank 6 List 3"}};
    for (const auto& [scope, count, entry, text] : cases) {
        const QStringList entries = talkgroup_entries(programming, scope);
        EXPECT_EQ(entries.size(), count);
        EXPECT_EQ(entries.value(entry), text);
    }
}

TEST_F(TalkgroupMoves, FlagsStayWithTheirRows)
{
    programming.tg_table[0][1] = {"1", "one", "1", "0"};
    programming.tg_table[5][23] = {"2", "two", "0", "1"};
    // The swap exchanges id and tag, while the last two fields stay in their slots.
    rearrange_talkgroups(programming, {.all_banks = true}, swap, 1, 523);
    EXPECT_EQ(programming.tg_table[0][1], (Talkgroup{"2", "two", "1", "0"}));
    EXPECT_EQ(programming.tg_table[5][23], (Talkgroup{"1", "one", "0", "1"}));
}

TEST_F(TalkgroupMoves, AListTakesItsNameAlongOnlyWithinTheActiveBank)
{
    programming.tg_table[1][29].id = "7";
    // List 12 is bank 1, list 2, and 40 is bank 4, list 0, so row 29 lands in row 9. The target
    // keeps its own name.
    rearrange_talkgroups(programming, {.lists = true, .all_banks = true}, copy, 12, 40);
    EXPECT_EQ(programming.tg_table[4][9].id, "7");
    EXPECT_EQ(programming.scanlist_names[4][0], "Bank 5 List 1");

    rearrange_talkgroups(programming, {.lists = true, .edit_bank = 1}, move, 2, dummy_list);
    EXPECT_EQ(programming.tg_table[1][109].id, "7");
    EXPECT_EQ(programming.tg_table[1][29].id, "");
    EXPECT_EQ(programming.scanlist_names[1][dummy_list], "Bank 2 List 3");
    // The name left behind by a move is a single space, not an empty string.
    EXPECT_EQ(programming.scanlist_names[1][2], " ");
}

} // namespace
} // namespace qav::test
