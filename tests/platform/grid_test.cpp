/*
 * Checks the cell grid by itself and then the view that shows it. Rows and columns count from 1,
 * and a selection runs from the current cell, where it began, to a corner that moves. Keys and
 * mouse act on the view, while the results are read from the grid.
 */
#include "platform/ui/grid_view.h"
#include "support/printers.h"
#include "support/user.h"

#include <QHeaderView>

namespace qav::test {
namespace {

QString all_of(CellGrid& grid)
{
    // Replaces the selection, so it has to come after whatever depends on the current cell.
    grid.select_all();
    return grid.selection_text("/").replace(u'\t', u',');
}

TEST(CellGrid, PastesFromTheCurrentCellWhateverEndsTheLines)
{
    const std::pair<QString, QString> cases[] = {
        {"a\r\nb\r\n", "x,x,x/x,a,x/x,b,x"}, {"a\nb", "x,x,x/x,a,x/x,b,x"},
        {"a\rb", "x,x,x/x,a,x/x,b,x"},       {"a\n", "x,x,x/x,a,x/x,x,x"},
        {"a\tb\r\nc", "x,x,x/x,a,b/x,c,x"},  {"a\tb\tc\nd\ne", "x,x,x/x,a,b/x,d,x"},
        {"café\t", "x,x,x/x,caf,/x,x,x"},    {"", "x,x,x/x,x,x/x,x,x"},
    };
    // Pasting starts at the middle cell. In the fifth case c would land in column 4 and e in row
    // 4, so both are dropped. A final line end adds no row, but a final tab empties the next cell.
    for (const auto& [pasted, expected] : cases) {
        CellGrid grid(3, 3);
        grid.select({3, 3}, {1, 1});
        grid.fill("x");
        grid.select({2, 2});
        grid.paste(pasted);
        EXPECT_EQ(all_of(grid), expected) << pasted;
    }
}

struct GridViewTest : testing::Test {
    GridViewTest()
    {
        // A width of 0 hides column 2, which the arrow keys then skip.
        view.set_column_width(2, 0);
        view.resize(500, 300);
        show(view);
    }

    std::pair<Cell, Cell> selection() const { return {grid.current(), grid.corner()}; }

    CellGrid grid{5, 4};
    GridView view{grid};
};

TEST_F(GridViewTest, ArrowsPassOverAHiddenColumnAndTabVisitsIt)
{
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::pair(Cell{1, 3}, Cell{2, 3}));
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 2);

    // Going back from column 3 visits the hidden column 2, then 1, then wraps to 4 in the same
    // row.
    for (const int column : {2, 1, 4}) {
        QTest::keyClick(&view, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(selection(), std::pair(Cell{1, column}, Cell{1, column}));
    }
}

TEST_F(GridViewTest, TheCurrentCellStaysWhereADragBegan)
{
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.centre_of({4, 4}));
    QTest::mouseMove(view.viewport(), view.centre_of({2, 3}));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.centre_of({2, 3}));
    EXPECT_EQ(selection(), std::pair(Cell{4, 4}, Cell{2, 3}));

    QTest::mouseClick(view.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      {view.centre_of({1, 3}).x(), 5});
    EXPECT_EQ(selection(), std::pair(Cell{1, 3}, Cell{5, 3}));
}

} // namespace
} // namespace qav::test
