/*
 * Checks copying, moving and swapping, first of runs of channels and then of whole banks. The
 * fixture lays out lettered channels and reads them back as a string, which makes the outcome of a
 * rearrangement visible at a glance. Runs are tried directly with rearrange_channels and runs_fit,
 * then through the channel dialog, which refuses a run that does not fit. The bank dialog is
 * tested last, with its ticks deciding which tables travel along.
 */
#include "tools/ui/memory_manager_dialogs.h"

#include "support/sandbox.h"
#include "support/user.h"

namespace qav::test {
namespace {

using enum Rearrangement;

struct MemoryManager : SandboxTest {
    /// A channel for each letter, with that letter as its tag and comment.
    void fill(int first, const QString& letters)
    {
        for (const QChar letter : letters) {
            Channel& channel = programming.channel(first++);
            channel[Field::frequency] = "0146.5200";
            channel[Field::tag] = channel[Field::comment] = letter;
        }
    }

    // An unused channel reads as a dot. Comparing comment with tag on the way shows that both
    // fields travelled together.
    QString letters(int first, int count) const
    {
        QString text;
        for (int number = first; number < first + count; ++number) {
            const Channel& channel = programming.channel(number);
            EXPECT_EQ(channel[Field::comment], channel[Field::tag]);
            text += channel.in_use() ? channel[Field::tag] : ".";
        }
        return text;
    }
};

// Channels 48 to 53 straddle the bank end at 50 and are refilled for each case. Runs are given as
// from, to and count. Where they overlap, the source must be read as it was before any write:
// copying abcd from 48 to 49 gives aabcdf, not a row of a's. In an overlapping swap the displaced
// channel goes to the place set free, so e lands at 48.
TEST_F(MemoryManager, RunsMayOverlapAndCrossBanks)
{
    const struct {
        Rearrangement how;
        ChannelRuns runs;
        QString expected;
    } cases[] = {{copy, {48, 52, 2}, "abcdab"}, {copy, {48, 49, 4}, "aabcdf"}, {copy, {50, 48, 4}, "cdefef"},
                 {move, {48, 52, 2}, "..cdab"}, {move, {48, 49, 4}, ".abcdf"}, {move, {50, 48, 4}, "cdef.."},
                 {swap, {48, 52, 2}, "efcdab"}, {swap, {48, 49, 4}, "eabcdf"}, {swap, {50, 48, 4}, "cdefab"}};
    for (const auto& [how, runs, expected] : cases) {
        fill(48, "abcdef");
        rearrange_channels(programming, how, runs);
        EXPECT_EQ(letters(48, 6), expected);
    }
}

// A run may end at 500 or fill 501 to 550 exactly, but 500 with a count of 2 would straddle the
// border, and 550 with 2 would pass the end.
TEST_F(MemoryManager, NoRunSpillsIntoOrOutOfTheDummyBank)
{
    EXPECT_TRUE(runs_fit({1, 499, 2}, true));
    EXPECT_TRUE(runs_fit({1, 501, 50}, true));
    EXPECT_FALSE(runs_fit({1, 500, 2}, true));
    EXPECT_FALSE(runs_fit({550, 1, 2}, true));
}

TEST_F(MemoryManager, ARunThatDoesNotFitIsRefusedAndTheDialogStaysOpen)
{
    fill(51, "abc");
    const Programming before = programming;
    ChannelManagerDialog dialog(programming, messages, 1);
    show(dialog);
    choose(dialog, "to_list", "99: Empty");
    type_into(dialog, "count_box", "3");
    click(dialog, "move_option");
    click(dialog, "ok_button");
    // Three channels from 99 would reach 101, past the end of bank 2. With all banks allowed
    // below, the same run fits.
    EXPECT_THAT(messages.texts(), testing::ElementsAre(HasText("do not fit")));
    EXPECT_TRUE(programming == before);

    click(dialog, "all_banks_option");
    choose(dialog, "from_list", "51: 146.5200  a");
    choose(dialog, "to_list", "99: Empty");
    click(dialog, "ok_button");
    EXPECT_EQ(letters(51, 3) + letters(99, 3), "...abc");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MemoryManager, ABankOperationCarriesWhatIsTicked)
{
    fill(49, "ab");
    programming.bank_names[0] = "Police";
    programming.tg_table[0][5].id = "48";
    programming.trunk_types[0] = "4";
    programming.trunk_config[0][2][base_column] = "0450.0000";
    BankManagerDialog dialog(programming, settings, {.frequencies = true});
    show(dialog);

    choose(dialog, "to_list", "2: Bank: 2");
    click(dialog, "apply_button");
    EXPECT_EQ(letters(49, 2) + letters(99, 2), "abab");
    // Only the frequencies were ticked, so bank 2 keeps its own name, and its trunk type and
    // talkgroup id add nothing to the joined text.
    EXPECT_EQ(programming.bank_names[1] + programming.trunk_types[1] + programming.tg_table[1][5].id,
              "Bank: 2");

    choose(dialog, "to_list", "Dummy: Dummy");
    // In two steps, and the second must not move the emptied channels once more.
    for (const char* name :
         {"move_option", "apply_button", "bank_tag_box", "trunk_ids_box", "trunk_settings_box", "ok_button"})
        click(dialog, name);
    EXPECT_EQ(letters(49, 2) + letters(549, 2), "..ab");
    EXPECT_EQ(programming.bank_names[dummy_bank], "Police");
    EXPECT_EQ(programming.tg_table[dummy_bank][5].id, "48");
    // The scan list names come over from bank 1 as they were, so the dummy bank shows a name that
    // still says Bank 1.
    EXPECT_EQ(programming.scanlist_names[dummy_bank][0], "Bank 1 List 1");
    EXPECT_EQ(programming.trunk_config[dummy_bank][2][base_column], "0450.0000");
    // After a move the source tables are back at their defaults, and for the trunk type that is
    // "0", not an empty string.
    EXPECT_EQ(programming.trunk_types[0], "0");
    EXPECT_EQ(programming.tg_table[0], Talkgroups());
    EXPECT_EQ(programming.trunk_config[0], TrunkConfig());
    EXPECT_EQ(settings.cfg_copytags, 1);
}

} // namespace
} // namespace qav::test
