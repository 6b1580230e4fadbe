/*
 * Runs whole imports against the models that keep channels in numbered banks, then checks the grid
 * rows, bank fields and options they leave behind. A test adds rows to the selection, sets options
 * and calls import_conventional or import_trunk with a model number. Models 83 and 95 put their
 * channels in programming; the other models here fill the text grids in targets. Results stay in
 * place between imports, so a test that imports twice calls start_again() or resets programming
 * itself whenever the earlier rows would get in the way. Options survive start_again(), and an
 * import can change them.
 */
#include "directory/convert/fixture.h"

namespace qav::convert {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Uses bank 2, not the default bank 0, so an import that ignored options.bank would leave the
// accessors reading an untouched bank.
struct BankModel : ConversionTest {
    BankModel() { options.bank = 2; }

    // Looked up afresh on each call, because start_again() assigns new targets and a kept
    // reference into the old banks could dangle.
    TargetBank& bank() { return targets.banks.banks[2]; }
    TextGrid& grid() { return bank().convgrid; }
    QStringList frequencies() { return column_texts(grid(), 1); }
    Channel& channel(int number) { return programming.channels[2][number]; }
};

TEST_F(BankModel, FillsFreeRowsAfterTheStartChannel)
{
    // The start is reduced to a place within the bank and written back as "50". Rows count from 1
    // below the heading, so the search begins at row 51.
    options.start_channel = "250";
    // Row 51 is taken and must be kept, while the "0" in row 52 counts as free, so the first
    // frequency lands in row 52.
    grid().cell(51, 1) = "146.52";
    grid().cell(52, 1) = "0";
    add_frequency("154.43", "Ops", "100.0 PL");
    add_frequency("155", "Ops", "023 DPL");
    // Mode "3" gives AM, and the NAC then leaves no trace in the row.
    add_frequency("121.5", "Tower", "293 NAC").mode = "3";
    // 100.1 is not a standard CTCSS tone, so the row falls back to FM with an empty tone, unlike
    // 100.0 above.
    add_frequency("156", "Ops", "100.1 PL");
    import_conventional(96);

    EXPECT_EQ(options.start_channel, "50");
    EXPECT_EQ(row_text(grid(), 51), "146.52||||");
    EXPECT_EQ(row_text(grid(), 52), "154.43|Ops||CTCSS|100.0");
    EXPECT_EQ(row_text(grid(), 53), "155|Ops||DCS|023");
    EXPECT_EQ(row_text(grid(), 54), "121.5|Tower||AM|");
    EXPECT_EQ(row_text(grid(), 55), "156|Ops||FM|");
    EXPECT_EQ(bank().name, "CountyTrunk");
}

TEST_F(BankModel, FindsTheToneColumnsByTitle)
{
    // Five titles give columns 1 to 5, with column 0 left for the row heading. The tone value and
    // its mode word must follow the titles: 100.0 goes under TSQL and 023 under DTCS, though both
    // would share one column in the default grid.
    grid() = TextGrid({"Frequency", "Tag", "DTCS", "TSQL", "Tone"}, 100);
    // Without a mode word for DCS, the Tone cell stays empty in row 2 while the CTCSS row still
    // gets "TSQL".
    model.dcs_mode_word = false;
    // A negative start falls back to row 1.
    options.start_channel = "-7";
    add_frequency("154.43", "Ops", "100.0 PL");
    add_frequency("155", "Ops", "023 DPL");
    import_conventional(1500);
    EXPECT_EQ(row_text(grid(), 1), "154.43|Ops||100.0|TSQL");
    EXPECT_EQ(row_text(grid(), 2), "155|Ops|023||");
}

TEST_F(BankModel, NeverOverwritesTheLastRow)
{
    // Start 99 means row 100, the last one. The second import finds it taken and has no row left
    // to move on to, so 155 is dropped.
    options.start_channel = "99";
    add_frequency("154.43");
    import_conventional(96);
    selection.frequencies[0].frequency = "155";
    import_conventional(96);
    EXPECT_EQ(grid().cell(100, 1), "154.43");
}

TEST_F(BankModel, WritesNothingWithoutABank)
{
    add_frequency("154.43");
    add_site_frequency("851", "d");
    options.bank = -1;
    for (const int modelnumber : {83, 95, 96})
        import_conventional(modelnumber);
    import_trunk(96);
    // Covers the channels that models 83 and 95 would fill; the grid check below covers model 96.
    EXPECT_TRUE(programming == Programming());
    EXPECT_THAT(column_texts(targets.banks.banks[0].convgrid, 1), IsEmpty());
}

TEST_F(BankModel, PicksSiteFrequenciesByTheControlChannelOptions)
{
    add_site_frequency("851", "d");
    add_site_frequency("852");
    add_site_frequency("853", "a");
    // "d" marks a primary and "a" an alternate control channel. The all option also takes 852,
    // which has no mark. When it is combined with the primary option, the first row is tagged
    // "Trunk" instead of the system name.
    const struct {
        bool primary, alternate, all;
        QStringList picked;
        QString first_row;
    } cases[] = {
        {true, false, false, {"851"}, "851|County Trunk|MOT||"},
        {false, true, false, {"853"}, "853|County Trunk|MOT||"},
        {true, false, true, {"851", "852", "853"}, "851|Trunk|MOT||"},
        {false, false, true, {"851", "852", "853"}, "851|County Trunk|MOT||"},
    };
    for (const auto& c : cases) {
        // Needed for each case: rows from the case before would count as taken, and their
        // frequencies as already there.
        start_again();
        options.primary_control = c.primary;
        options.alternate_control = c.alternate;
        options.all_control = c.all;
        import_trunk(96);
        EXPECT_EQ(frequencies(), c.picked);
        EXPECT_EQ(row_text(grid(), 1), c.first_row);
        // The flag follows the primary and alternate options alone; the all option does not affect
        // it.
        EXPECT_EQ(bank().control_channels, c.primary || c.alternate);
    }
}

TEST_F(BankModel, Takes50ControlChannelsOr49Frequencies)
{
    add_site_frequencies(60, "d");
    import_trunk(96);
    EXPECT_EQ(frequencies().size(), 50);

    start_again();
    // With both control channel options off the limit drops from 50 to 49, although the same 60
    // frequencies are listed.
    options.primary_control = options.alternate_control = false;
    import_trunk(96);
    EXPECT_EQ(frequencies().size(), 49);
}

TEST_F(BankModel, KeepsAFrequencyThatItPassedOverAsAlreadyThere)
{
    add_site_frequency("851.0125", "d");
    add_site_frequency("852.5", "d");
    grid().cell(1, 1) = "851.0125";
    import_trunk(96);
    EXPECT_THAT(frequencies(), ElementsAre("851.0125", "852.5"));

    start_again();
    options.primary_control = options.alternate_control = false;
    // 851.0125 is found in row 2, so row 1 stays blank, and 852.5 goes to row 3 instead of over
    // the row that was passed over.
    grid().cell(2, 1) = "851.0125";
    import_trunk(96);
    EXPECT_THAT(frequencies(), ElementsAre("", "851.0125", "852.5"));
}

TEST_F(BankModel, OnlyModel96CanBeToldToWriteAFrequencyAgain)
{
    options.dav96 = true;
    add_site_frequency("851.0125", "d");
    for (const bool control_channels : {false, true}) {
        // The first element names its type so that the second can be a plain brace list. With
        // dav96 set, model 96 writes 851.0125 to row 1 although row 2 has it; model 160 leaves row
        // 1 blank.
        for (const auto& [modelnumber, first_row] : {std::pair{96, "851.0125"}, {160, ""}}) {
            start_again();
            options.primary_control = options.alternate_control = control_channels;
            grid().cell(2, 1) = "851.0125";
            import_trunk(modelnumber);
            EXPECT_THAT(frequencies(), ElementsAre(first_row, "851.0125")) << control_channels;
        }
    }
}

TEST_F(BankModel, PutsEdacsFrequenciesAfterTheirLcnAndIdsInTheChosenForm)
{
    selection.system.type = "Edacs";
    // An EDACS frequency goes to row LCN + 1, so LCN 5 fills row 6. LCN -1 would hit the heading
    // in row 0 and LCN 100 would need row 101, so neither is written.
    add_site_frequency("851", "d", 5);
    add_site_frequency("852", "", -1);
    add_site_frequency("853", "", 100);
    add_talkgroup(289);
    import_trunk(160);
    EXPECT_EQ(row_text(grid(), 6), "851|Trunk|EDACS||");
    EXPECT_EQ(frequencies().size(), 6);
    EXPECT_EQ(grid().cell(0, 1), "Frequency");
    EXPECT_EQ(bank().type, BankType::edacs);
    EXPECT_TRUE(bank().afs);
    // 289 = 2 * 128 + 4 * 8 + 1, which is agency 2, fleet 4, subfleet 1 in AFS form.
    EXPECT_EQ(bank().trunkgrid.cell(1, 1), "02-041");

    options.edacs_to_afs = false;
    import_trunk(160);
    EXPECT_FALSE(bank().afs);
    EXPECT_EQ(bank().trunkgrid.cell(1, 1), "289");
}

TEST_F(BankModel, TakesTheFleetMapAndThreeBandPlanEntries)
{
    selection.system.flavor = "Type I";
    // Blocks without a text read as 0 in the bank, as block 1 does here.
    selection.system.fleet_map[0] = "4";
    selection.system.fleet_map[2] = "11";
    selection.system.band_plan = {
        {"406", "12.5", "0"}, {"407", "25", "380"}, {"408", "1", "381"}, {"409", "25", "500"}};
    import_trunk(300);
    EXPECT_EQ(bank().type, BankType::motorola);
    EXPECT_THAT(bank().fleet_map, ElementsAre(4, 0, 11, 0, 0, 0, 0, 0));
    // The fourth entry is left out. The second segment ends just below the offset of the third,
    // 381 - 1 = 380, and the third runs on to 759.
    EXPECT_EQ(bank().reband_table, (BandSegments{{{"0", "759", "0", "406", "12.5"},
                                                  {"380", "380", "380", "407", "25"},
                                                  {"381", "759", "381", "408", "1"}}}));
    EXPECT_EQ(bank().band_plan[1].base, "407");
    EXPECT_EQ(bank().band_plan[1].offset, "380");
    // The bank stores an index into bank_steps, not the step itself. A spacing that is not in that
    // table, such as 1, gives -1, which must not be used as an index.
    EXPECT_EQ(bank_steps[bank().band_plan[0].step], 12.5);
    EXPECT_EQ(bank().band_plan[2].step, -1);
}

TEST_F(BankModel, ChoosesTheOptionButtonsByBandPlanAndRebanding)
{
    // Rebanding matters for Motorola but not for Project 25. Without it, the buttons depend on how
    // many band plan entries there are.
    const struct {
        QString type;
        int entries;
        bool rebanded;
        std::array<int, 3> buttons;
        QString last_base;
    } cases[] = {
        {"Motorola", 0, true, {3, 0, 2}, "843.4"}, {"Motorola", 0, false, {0, 0, 0}, ""},
        {"Motorola", 1, false, {2, 1, 0}, ""},     {"Motorola", 3, false, {3, 2, 0}, ""},
        {"Project 25", 0, true, {0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        start_again();
        selection.system.type = c.type;
        selection.system.band_plan.assign(c.entries, {"851.0125", "25", "0"});
        selection.sites[0].rebanded = c.rebanded;
        import_trunk(96);
        EXPECT_EQ((std::array{bank().opt_3600, bank().opt_9600, bank().opt_splint}), c.buttons);
        // The sixth segment is out of reach of the three band plan entries a bank takes, so a base
        // there shows that the rebanding plan was laid in.
        EXPECT_EQ(bank().reband_table[5].base, c.last_base);
    }
}

TEST_F(BankModel, Takes150TalkgroupsAndStillNamesTheBank)
{
    options.upper_case = true;
    // The name has 19 characters; without its spaces it has exactly 16 and fits uncut.
    add_talkgroup(1, "Fire Ground North 1");
    // An empty alpha falls back on the description. There &amp; becomes &, &quot; disappears, the
    // comma turns into a semicolon and plain double quotes into single ones.
    add_talkgroup(2, "").description = "A &amp; &quot;B&quot;, \"C\"";
    for (int id = 3; id <= 150; ++id)
        add_talkgroup(id);
    import_trunk(96);
    EXPECT_THAT(messages.texts(), IsEmpty());
    EXPECT_EQ(row_text(bank().trunkgrid, 1), "1|FIREGROUNDNORTH1");
    EXPECT_EQ(row_text(bank().trunkgrid, 2), "2|A & B; 'C'");

    // The 151st talkgroup raises the message and leaves row 150 alone, and the bank still gets its
    // name afterwards.
    add_talkgroup(151);
    options.naming = BankNaming::custom;
    options.custom_name = "My bank";
    import_trunk(96);
    EXPECT_THAT(messages.texts(), ElementsAre("TG Limit reached"));
    EXPECT_EQ(bank().trunkgrid.cell(150, 1), "150");
    EXPECT_EQ(programming.bank_names[2], "My bank");
}

TEST_F(BankModel, Model83OverwritesTwentyChannels)
{
    options.upper_case = true;
    channel(1)[Field::frequency] = "0146.5200";
    // Only the first 20 of the 25 are written, starting at channel 1 even though it is in use. The
    // tag comes from the description, not the alpha, and ignores upper_case.
    for (int number = 1; number <= 25; ++number)
        add_frequency(QString::number(number), "County Fire Dispatch").alpha = "Short";
    import_conventional(83);
    EXPECT_EQ(channel(1)[Field::frequency], "1");
    EXPECT_EQ(channel(20)[Field::tag], "CountyFireDispat");
    EXPECT_FALSE(channel(21).in_use());
    // The import gives up the bank choice when it is done, so a second import without setting
    // options.bank again would write nothing.
    EXPECT_EQ(options.bank, -1);
}

TEST_F(BankModel, Model95FillsFreeChannelsFromTheStartChannel)
{
    add_frequency("154.43");
    add_frequency("155");
    // A start that is empty, not a number or below 1 means channel 1. From 4, channel 5 is in use,
    // so the second frequency moves to 6. From 50 there is room for one, and from 999 for none.
    const std::pair<QString, std::vector<int>> cases[] = {{"", {1, 2}},   {"0", {1, 2}}, {"abc", {1, 2}},
                                                          {"-5", {1, 2}}, {"4", {4, 6}}, {"50", {50}},
                                                          {"999", {}}};
    for (const auto& [start, expected] : cases) {
        // start_again() would not help here, since model 95 writes to programming.
        programming = {};
        channel(5)[Field::frequency] = "0146.5200";
        options.start_channel = start;
        import_conventional(95);
        std::vector<int> filled;
        for (int number = 0; number < Bank::size(); ++number)
            if (channel(number)[Field::tag] == "Ops" && channel(number)[Field::step] == "7")
                filled.push_back(number);
        EXPECT_EQ(filled, expected) << start;
    }
    EXPECT_EQ(bank().name, "CountyTrunk");
}

} // namespace
} // namespace qav::convert
