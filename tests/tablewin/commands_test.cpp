/*
 * Runs the sheet's editing commands on a small known bank and compares the tag column afterwards,
 * since the tags a, b and d show where each line went. The fixture fills the bank, stores it and
 * marks the document as saved, so a change flag seen later comes from the command under test.
 * Questions are answered from a queue in the messages object, which also records texts and beeps.
 * Commands work on the grid's current selection, so each test selects before it calls.
 */
#include "sheet_fixture.h"
#include "tablewin/bank_edits.h"
#include "tablewin/fills.h"

namespace qav::test {
namespace {

struct Commands : SheetTest {
    Commands()
    {
        settings.cfg_expert = 1;
        refill();
    }

    void refill()
    {
        // Rows 3, 5 and 6 are pasted as blanks to wipe what the previous case left there, such as
        // the d that inserting two lines pushes to row 6. The On in row 4 is its lockout, which
        // clear_locked_out looks for.
        paste("150\ta\n140\tb\n\t\n130\td\tOff\tNone\tOff\tOff\tNone\tOn\n\t\n\t");
        sheet.grid_to_bank();
        document.saved_as("saved.mem");
    }

    QString tags() const { return column(Field::tag, 6); }
};

TEST_F(Commands, EachEditCountsAsAChangeAndCanBeUndone)
{
    // A one-row selection sorts the whole bank by frequency (130, 140, 150 gives d,b,a), a longer
    // one only its own rows. Empty lines go last in both directions: rows 2 to 4 descending give
    // b, d, blank.
    const struct {
        std::function<void()> command;
        int from, to;
        QString tags;
    } cases[] = {
        {[&] { commands.clear_selected_lines(); }, 1, 2, ",,,d,,"},
        {[&] { commands.insert_empty_lines(); }, 2, 3, "a,,,b,,d"},
        {[&] { commands.remove_selected_lines(); }, 1, 2, ",d,,,,"},
        {[&] { commands.edit_bank(remove_empty_lines); }, 1, 1, "a,b,d,,,"},
        {[&] { commands.edit_bank(clear_locked_out); }, 1, 1, "a,b,,,,"},
        {[&] { commands.sort_ascending(); }, 2, 2, "d,b,a,,,"},
        {[&] { commands.sort_ascending(); }, 1, 2, "b,a,,d,,"},
        {[&] { commands.sort_descending(); }, 2, 4, "a,b,d,,,"},
        {[&] { commands.delete_selection(); }, 4, 2, "a,,,,,"},
        {[&] { commands.cut_selection(); }, 1, 1, ",b,,d,,"},
    };
    for (const auto& [command, from, to, expected] : cases) {
        refill();
        select_rows(from, to, Field::tag);
        command();
        EXPECT_EQ(tags(), expected);
        EXPECT_TRUE(document.data_changed()) << expected;
        sheet.undo();
        EXPECT_EQ(tags(), "a,b,,d,,") << expected;
    }
}

TEST_F(Commands, ASelectionMadeUpwardsChangesNoLine)
{
    // These line commands and fill_down ignore a selection whose end lies above its start, whereas
    // delete_selection above accepts one from row 4 to row 2.
    for (const auto command : {&SheetCommands::clear_selected_lines, &SheetCommands::insert_empty_lines,
                               &SheetCommands::remove_selected_lines, &SheetCommands::sort_ascending}) {
        select_rows(4, 1, Field::tag);
        (commands.*command)();
    }
    fill_down(grid);
    EXPECT_EQ(tags(), "a,b,,d,,");
}

TEST_F(Commands, NoLeavesTheBankAsItWas)
{
    settings.cfg_expert = 0;
    programming.trunk_types[0] = trunk_type_code(TrunkType::ltr);
    for (const auto command : {&SheetCommands::clear_selected_lines, &SheetCommands::remove_selected_lines,
                               &SheetCommands::delete_selection, &SheetCommands::clear_current_bank,
                               &SheetCommands::sort_ascending}) {
        messages.answers = {Answer::no};
        grid.select_all();
        (commands.*command)();
    }
    // One question for each of the five commands, even with a trunk type set for the bank.
    EXPECT_EQ(messages.shown.size(), 5U);
    EXPECT_EQ(tags(), "a,b,,d,,");
    EXPECT_FALSE(document.data_changed());
}

TEST_F(Commands, InsertingWarnsOfAnyChannelThatWouldDropOut)
{
    sheet.switch_bank(3);
    // Row 49 of bank 3 is channel 3 * 50 + 49 = 199. Three new lines would push it past row 50,
    // while the single line inserted below only moves it to row 50.
    grid.set_text({49, 1}, "146.52");
    select_rows(1, 3);
    messages.answers = {Answer::no};
    commands.insert_empty_lines();
    EXPECT_THAT(messages.texts().join(""), HasText("Channel 199 contains data."));

    select_rows(1, 1);
    commands.insert_empty_lines();
    EXPECT_EQ(grid.text({50, 1}), "0146.5200");
}

TEST_F(Commands, SortingLeavesTheChannelsBeyondTheGridAlone)
{
    // At 30 MHz this would sort to row 1 if the hidden channel took part.
    programming.channels[0][51][Field::frequency] = "0030.0000";
    select_rows(1, 1);
    commands.sort_ascending();
    EXPECT_EQ(grid.text({1, 1}), "0130.0000");
    EXPECT_TRUE(programming.channels[0][51].in_use());
}

TEST_F(Commands, ClearingABankKeepsTheSearchRangesAndOtherEditsUnsaved)
{
    programming.search_ranges[0].tag = "Air";
    messages.answers = {Answer::yes, Answer::yes};
    commands.clear_current_bank();
    EXPECT_EQ(programming.search_ranges[0].tag, "Air");
    EXPECT_FALSE(bank_used(document.read(), 0));
    // Edits in the dummy bank do not count as changes, but clearing it must not drop the flag that
    // the first clearing set.
    sheet.switch_bank(dummy_bank);
    commands.clear_current_bank();
    EXPECT_TRUE(document.data_changed());
}

TEST_F(Commands, AShiftTakesTheCursorAlongAndBeepsAtTheEnds)
{
    select_rows(1, 1, Field::tag);
    // Down means towards the lower channel number, so row 1 has nowhere to go. With cfg_shiftdir
    // at 1 the same command moves the line from row 2 to row 3.
    commands.shift_chan_down();
    EXPECT_EQ(messages.beeps, 1);
    commands.shift_chan_up();
    EXPECT_EQ(tags(), "b,a,,d,,");
    // The cursor follows to the new row but lands in the frequency column, not in the tag column
    // it came from.
    EXPECT_EQ(grid.current(), Cell({2, 1}));
    EXPECT_TRUE(document.data_changed());

    settings.cfg_shiftdir = 1;
    commands.shift_chan_down();
    EXPECT_EQ(tags(), "b,,a,d,,");

    select_rows(2, 3);
    commands.shift_chan_down();
    commands.shift_chan_up();
    EXPECT_EQ(tags(), "b,,a,d,,");
    EXPECT_EQ(messages.beeps, 2);
}

TEST_F(Commands, TagsAreCentredWithHalvesToTheEvenNumber)
{
    paste("30\tA\n31\t ABC \n32\tABCDE");
    commands.edit_bank(center_tags);
    // Tags are trimmed first and centred in 16 characters: A needs 7.5 blanks and gets 8, ABC 6.5
    // and gets 6, ABCDE 5.5 and gets 6.
    EXPECT_EQ(column(Field::tag, 3), "        A,      ABC,      ABCDE");
    commands.edit_bank(trim_tags);
    EXPECT_EQ(column(Field::tag, 3), "A,ABC,ABCDE");
}

TEST_F(Commands, ASeriesCountsOnFromTheLastSixDigits)
{
    // Only the last six digits count and their leading zeros are lost: 1000009 splits into 1 and
    // 000009, so the next is 1 followed by 10. Trailing blanks are dropped from the continued
    // tags, and a tag without digits leaves the rows below as they were.
    const std::pair<QString, QString> cases[] = {
        {"Fire 09 ", "Fire 09 ,Fire 10,Fire 11"}, {"1000009", "1000009,110,111"}, {"Fire", "Fire,b,"}};
    for (const auto& [first, series] : cases) {
        refill();
        grid.set_text(cell(1, Field::tag), first);
        select_rows(1, 3, Field::tag);
        fill_series(grid);
        EXPECT_EQ(column(Field::tag, 3), series);
    }
}

} // namespace
} // namespace qav::test
