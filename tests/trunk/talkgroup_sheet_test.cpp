/*
 * Exercises the sheet behind the talkgroup grid without a window. Tests select cells, paste or
 * type, run a command and read the grid back as text; programming changes only at the commit. The
 * sheet is built before a test body runs, so rows seeded there need load_tg_table() to show,
 * whereas a trunk type set later takes effect at once.
 */
#include "trunk/talkgroup_sheet.h"

#include "support/sandbox.h"

namespace qav::test {
namespace {

using enum TalkgroupSheet::Column;

struct TalkgroupSheetTest : SandboxTest {
    void paste(Cell at, const QString& text)
    {
        grid.select(at);
        sheet.tg_paste_cells(text);
        // Collapses the selection to the starting cell, because the line commands refuse a
        // selection of several rows.
        grid.select(at);
    }

    void type(const QString& text)
    {
        for (const QChar c : text)
            sheet.type_character(c);
    }

    /// "id|tag id|tag", or other columns.
    QString rows(int first, int last, int last_column = tag_column) const
    {
        QString text;
        for (int row = first; row <= last; ++row)
            for (int column = id_column; column <= last_column; ++column)
                text += grid.text({row, column}) + (column < last_column ? '|' : ' ');
        // Drops only the space after the last row; empty cells still show as bars.
        return text.chopped(1);
    }

    TalkgroupSheet sheet{programming, messages, 0};
    // Bound to a part of sheet, so it must be declared after it.
    CellGrid& grid = sheet.grid();
};

TEST_F(TalkgroupSheetTest, CommitPutsEachLineInItsSlotAndMakesItFitForTheFile)
{
    programming.tg_table[0][10].spare = "kept";
    programming.tg_table[0][100].id = "dummy";
    sheet.load_tg_table();
    paste({20, id_column}, "1234,\"FIRE\"\tA \"long\" tag of many words\tOn\tOff\n21");
    sheet.show_bank(1);
    EXPECT_EQ(programming.tg_table[0][10].id, "");

    sheet.commit_tg_table();
    EXPECT_EQ(grid.text({20, label_column}), "B-10");
    // Grid row 20, the tenth line of list 2, belongs in slot 10, while row 21 is slot 21. The tag
    // is cut to 16 characters after its quotes have become spaces, and the spare field, which was
    // not pasted, survives.
    EXPECT_EQ(programming.tg_table[0][10], (Talkgroup{"1234, FIRE", "A  long  tag of ", "1", "0", "kept"}));
    EXPECT_EQ(programming.tg_table[0][21].id, "21");
    EXPECT_EQ(programming.tg_table[0][100].id, "dummy");
}

TEST_F(TalkgroupSheetTest, TypingIsFilteredAndFillsTheSelection)
{
    programming.trunk_types[0] = "1";
    type("1-a2.i34567890");
    EXPECT_EQ(rows(1, 1), "12.i3456|");

    paste({3, id_column}, "10");
    grid.select({3, id_column}, {5, id_column});
    // Typing extends the text of the current cell to 107 and copies it over the selection, but
    // backspace shortens the current cell alone.
    type("7");
    sheet.backspace();
    EXPECT_EQ(rows(3, 5), "10| 107| 107|");

    grid.select({6, tag_column});
    type("a,\"é~-");
    EXPECT_EQ(rows(6, 6), "|a~-");
}

TEST_F(TalkgroupSheetTest, EnterFormatsAnIdAndStepsDown)
{
    programming.trunk_types[0] = "6";
    grid.select({99, id_column});
    sheet.enter();
    type("1-1");
    sheet.enter();
    EXPECT_EQ(rows(99, 100), "| 01-01|");
    EXPECT_EQ(grid.current(), (Cell{100, id_column}));
}

TEST_F(TalkgroupSheetTest, PasteTakesEveryLineEndAndStaysInsideTheGrid)
{
    for (const QString end : {"\n", "\r", "\r\n"}) {
        grid.select_all();
        sheet.delete_cells();
        // The paste starts at row 99, so the third line falls off the grid, and the final line end
        // adds no row.
        paste({99, id_column}, "100\tFIRé" + end + "200\tEMS" + end + "300\tPD" + end);
        EXPECT_EQ(rows(98, 100), "| 100|FIR 200|EMS");
    }
    paste({1, tag_column}, "a\tb\tc\td\te");
    EXPECT_EQ(rows(1, 1, list_column), "|a|b|c|");
    paste({1, list_column}, "x\ty");
    EXPECT_EQ(rows(1, 1, list_column), "|a|b|c|x");
}

TEST_F(TalkgroupSheetTest, LinesShiftAcrossScanLists)
{
    paste({10, id_column}, "1\ta\tOn\n2\tb\tOff");
    // Row 10 ends list 1 and row 11 begins list 2. Lines cross that border, but the list name
    // stays with the row.
    sheet.insert_line();
    EXPECT_EQ(rows(10, 12, record_column), "|| 1|a|On 2|b|Off");
    sheet.remove_line();
    sheet.tg_move_line_down();
    EXPECT_EQ(rows(10, 11, record_column), "2|b|Off 1|a|On");
    EXPECT_EQ(grid.text({11, list_column}), "Bank 1 List 2");
    sheet.tg_move_line_up();
    EXPECT_EQ(rows(10, 11), "1|a 2|b");
    EXPECT_EQ(messages.beeps, 0);
}

TEST_F(TalkgroupSheetTest, LineCommandsRefuseSeveralRowsAndTheEdges)
{
    paste({1, id_column}, "1\n2\n3");
    sheet.tg_move_line_up();
    grid.select({100, id_column});
    sheet.tg_move_line_down();
    grid.select({2, id_column}, {3, id_column});
    sheet.tg_move_line_up();
    sheet.tg_move_line_down();
    sheet.insert_line();
    sheet.remove_line();
    EXPECT_EQ(rows(1, 4), "1| 2| 3| |");
    // Six commands were refused with three beeps, so not every refusal is audible.
    EXPECT_EQ(messages.beeps, 3);
}

TEST_F(TalkgroupSheetTest, ADoubleClickTogglesAWholeColumnOfFlags)
{
    grid.select({1, beep_column}, {100, beep_column});
    for (const QString expected : {"On  ", "Off Off", "On Off", "On On"}) {
        sheet.toggle_flag();
        EXPECT_EQ(grid.text({1, beep_column}) + ' ' + grid.text({100, beep_column}), expected);
    }
}

TEST_F(TalkgroupSheetTest, SortsAreStableAndLoseNothing)
{
    paste({1, id_column}, "10\t1A\n\tnote\ni5\tb\n9\t10\n\n100-12\t9\n100-2\t  B\n7");
    const struct {
        TalkgroupKey key;
        Qt::SortOrder order;
        QString expected;
    } cases[] = {{TalkgroupKey::id, Qt::AscendingOrder, "7| 9|10 10|1A 100-2|  B 100-12|9 i5|b |note |"},
                 {TalkgroupKey::id, Qt::DescendingOrder, "i5|b 100-12|9 100-2|  B 10|1A 9|10 7| |note |"},
                 {TalkgroupKey::tag, Qt::AscendingOrder, "7| 100-12|9 9|10 10|1A i5|b 100-2|  B |note |"},
                 {TalkgroupKey::tag, Qt::DescendingOrder, "|note i5|b 100-2|  B 10|1A 9|10 100-12|9 | 7|"}};
    for (const auto& [key, order, expected] : cases) {
        sheet.sort(key, order);
        EXPECT_EQ(rows(1, 8), expected);
        sheet.undo();
    }
}

} // namespace
} // namespace qav::test
