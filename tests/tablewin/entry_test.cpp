/*
 * Feeds characters, Enter, Backspace and value keys to the typing and cell value objects and
 * checks what ends up in the grid. A typed frequency stays raw text until Enter, which clamps and
 * rounds it and fills in the mode and step of its band. What Enter does depends on the bandplan
 * and rounding settings and on whether a scanner was found, so the tests set these before typing.
 * Cycling, choosing and letter keys then cover the columns with fixed values.
 */
#include "sheet_fixture.h"

namespace qav::test {
namespace {

struct CellEntry : SheetTest {
    void type(const QString& text)
    {
        for (const QChar character : text)
            typing.type(character);
    }

    /// The frequency, mode and step of an empty channel after typing and Enter.
    QString entered(const QString& typed)
    {
        // The whole grid is emptied first, so that no mode or step from the previous case can pass
        // for one that Enter filled in.
        grid.select_all();
        grid.fill({});
        grid.select({1, 1});
        type(typed);
        typing.enter();
        return column(Field::frequency, 1) + u' ' + column(Field::mode, 1) + u' ' + column(Field::step, 1);
    }
};

TEST_F(CellEntry, AFrequencyIsClampedRoundedAndGivenItsBand)
{
    // Values in a gap drop to its lower edge: 805.9 becomes 512 and 1000 becomes 956, though
    // 1300.5 is kept. With cfg_round at 1 the nearest step is taken, halves upwards (137.0775
    // gives 137.0800 on 5 kHz); with 0 the value is cut down (145.013 gives 145.0100). Without a
    // scanner, 151.0025 keeps its value and gets step 7.5; with one it is forced onto the 5 kHz
    // raster. Results are cut to four decimals, so 440.01875 reads 440.0187.
    const struct {
        int plan, round;
        bool scanner_found;
        QString typed, shown;
    } cases[] = {
        {0, 1, false, "24", "0025.0000  "},
        {0, 1, false, "805.9", "0512.0000  "},
        {0, 1, false, "806", "0806.0000  "},
        {0, 1, false, "1000", "0956.0000  "},
        {0, 1, false, "1300.5", "1300.5000  "},
        {0, 1, false, "2000", "1300.0000  "},
        {1, 1, false, "", "  "},
        {1, 1, false, "145.013", "0145.0150 FM 5.0"},
        {1, 1, false, "137.0775", "0137.0800 FM 5.0"},
        {3, 1, false, "145.013", "0145.0125 FM 12.5"},
        {3, 1, false, "440.019", "0440.0187 FM 6.25"},
        {1, 0, false, "145.013", "0145.0100 FM 5.0"},
        {1, 0, false, "145.015", "0145.0150 FM 5.0"},
        {1, 1, false, "145.00625", "0145.0062  6.25"},
        {1, 1, false, "151.0025", "0151.0025 FM 7.5"},
        {1, 0, false, "151.0025", "0151.0025 FM 7.5"},
        {1, 1, false, "154.6275", "0154.6300 FM 5.0"},
        {1, 1, true, "145.00625", "0145.0050 FM 6.25"},
        {1, 1, true, "151.0025", "0151.0050 FM 5.0"},
        {1, 0, true, "151.0025", "0151.0000 FM 5.0"},
        {5, 1, true, "145.013", "0145.0130 FM 12.5"},
    };
    for (const auto& [plan, round, scanner_found, typed, shown] : cases) {
        settings.cfg_bandplan = plan;
        settings.cfg_round = round;
        run_state.scanner_found = scanner_found;
        EXPECT_EQ(entered(typed), shown) << typed << " plan " << plan << " round " << round;
    }
}

TEST_F(CellEntry, AFrequencyBelowTheCustomPlanIsNotRoundedToAnEarlierStep)
{
    settings.cfg_bandplan = 2;
    // Setting 2 takes its rows from the channels of bandplan_bank. Mode code 0 is FM and step code
    // 6 is 100.0.
    Channel& row = programming.channels[bandplan_bank][0];
    row[bandplan_start] = "400";
    row[bandplan_mode] = "0";
    row[bandplan_step_code] = "6";
    // The order matters: this entry leaves a 100 kHz step behind, and 146.52, which no row covers,
    // would become 146.5 if that step were used again.
    EXPECT_EQ(entered("450.04"), "0450.0000 FM 100.0");
    EXPECT_EQ(entered("146.52"), "0146.5200  ");
}

TEST_F(CellEntry, AllSelectedRowsGetTheFrequencyButOnlyTheCurrentOneTheDefaults)
{
    settings.cfg_zero = 1;
    settings.defdata_use.fill(1);
    settings.defdata_values.fill(1);
    grid.select({1, 1}, cell(3, Field::tag));
    // The x is ignored, and of the comma and the point only one becomes the decimal point, giving
    // 151.0025.
    type("1x51,.0025");
    typing.enter();

    EXPECT_EQ(column(Field::frequency, 4), "151.0025,151.0025,151.0025,");
    EXPECT_EQ(column(Field::tag, 3), ",,");
    // The step differs by row: the current one gets 7.5, which fits the typed frequency, the
    // others the band's 5.0. The cursor then goes to row 4, below the selection.
    EXPECT_EQ(column(Field::step, 3), "7.5,5.0,5.0");
    EXPECT_EQ(column(Field::line_out, 3), "On,,");
    EXPECT_EQ(column(Field::delay, 3), "2,,");
    EXPECT_EQ(column(Field::tone, 3), ",,");
    EXPECT_EQ(grid.current(), Cell({4, 1}));
}

TEST_F(CellEntry, TypingStartsAfreshInEachCellAndStopsAtItsLength)
{
    paste("\n155");
    grid.select({1, 1});
    // Eleven digits are typed and the frequency cell takes ten. In row 2 the old 155 is replaced
    // rather than extended.
    type("14612345678");
    grid.select({2, 1});
    type("12");
    typing.backspace();
    EXPECT_EQ(column(Field::frequency, 2), "1461234567,1");

    grid.select(cell(50, Field::tag));
    // The quote is refused. The cell takes 17 characters while typing, and Enter cuts the tag to
    // 16; in row 50 the cursor has no next row and stays.
    type("\"Seventeen letters!");
    EXPECT_EQ(grid.current_text(), "Seventeen letters");
    typing.enter();
    EXPECT_EQ(grid.current_text(), "Seventeen letter");
    EXPECT_EQ(grid.current().row, 50);
}

TEST_F(CellEntry, TypingGoesOnAfterASaveButNotAfterAPaste)
{
    type("146");
    commands.paste_lines("0155.0000");
    // The pasted text must not be extended, so the cell starts again: 156, then 15 after
    // Backspace, then 157.
    type("15x6");
    typing.backspace();
    type("7");
    EXPECT_EQ(grid.current_text(), "157");

    grid.select(cell(1, Field::tag));
    type("Fi");
    // Storing the data in the middle of a word must not end the typing, or re would replace Fi.
    commands.check_data();
    type("re");
    EXPECT_EQ(grid.current_text(), "Fire");
}

TEST_F(CellEntry, TheEditBarHasItsOwnRasterAndIgnoresAnEmptyBox)
{
    settings.cfg_zero = 1;
    settings.cfg_round = 0;
    run_state.scanner_found = true;
    // Typed into a cell under plan 1, the same settings give 151.0000. The edit bar keeps the
    // value, writes five decimals and leaves the cursor where it is.
    typing.commit("151.0025");
    typing.commit("");
    EXPECT_EQ(column(Field::frequency, 1), "151.00250");
    EXPECT_EQ(grid.current(), Cell({1, 1}));
}

TEST_F(CellEntry, CyclingGoesOnFromTheCellsValue)
{
    // A single mode cell only switches between AM and FM, so both WFM and NFM go to AM. Steps pass
    // through an empty cell between Auto and 5.0, tones wrap from 754 to None, and a tag has
    // nothing to cycle.
    const struct {
        Field field;
        QString from, to;
    } cases[] = {
        {Field::trunk, "", "Off"},     {Field::trunk, "Off", "On"},  {Field::line_out, "On", "Off"},
        {Field::mode, "NFM", "AM"},    {Field::mode, "WFM", "AM"},   {Field::step, "Auto", ""},
        {Field::step, "", "5.0"},      {Field::tone, "754", "None"}, {Field::delay, "None", "2"},
        {Field::delay, "Off", "None"}, {Field::tag, "Fire", "Fire"},
    };
    for (const auto& [field, from, to] : cases) {
        grid.select(cell(1, field));
        grid.fill(from);
        values.cycle_cell_value();
        EXPECT_EQ(grid.current_text(), to) << from;
    }
}

TEST_F(CellEntry, AWholeColumnTogglesByItsSecondRow)
{
    // Row 1 would turn the column Off; row 2 is the one that decides, and its Off becomes On
    // everywhere.
    grid.set_text(cell(1, Field::lockout), "On");
    grid.set_text(cell(2, Field::lockout), "Off");
    select_rows(1, 50, Field::lockout);
    values.cycle_cell_value();
    EXPECT_EQ(column(Field::lockout, 3), "On,On,On");

    select_rows(1, 50, Field::mode);
    // A whole column runs through FM, WFM and NFM and never reaches AM, unlike a single cell.
    for (const char* mode : {"FM", "WFM", "NFM", "FM"}) {
        values.cycle_cell_value();
        EXPECT_EQ(grid.text(cell(50, Field::mode)), mode);
    }

    select_rows(50, 1, Field::mode); // upwards it is a selection like any other
    for (const char* mode : {"AM", "FM"}) {
        values.cycle_cell_value();
        EXPECT_EQ(grid.text(cell(1, Field::mode)), mode);
    }
}

TEST_F(CellEntry, AValueNeverLandsInAColumnThatCannotHoldIt)
{
    paste("146.52\tFire");
    // Both selections span several columns on purpose. The step goes only into the step column of
    // the two rows, and the letter O sets On only in the on/off columns, leaving delay, tone and
    // mode empty.
    grid.select(cell(1, Field::step), {2, 1});
    values.choose(2);
    grid.select(cell(1, Field::attenuator), {1, 1});
    values.press_letter(u'O');

    grid.select({1, 1}, {1, data_cols});
    EXPECT_EQ(grid.selection_text({}), "146.52\tFire\tOn\t\tOn\tOn\t\tOn\tOn\t\t12.5");
    EXPECT_EQ(column(Field::step, 3), "12.5,12.5,");
}

} // namespace
} // namespace qav::test
