/*
 * Checks imports for model number 0, which append rows to shared grids of systems, talkgroups and
 * conventional frequencies instead of filling a bank. A trunk import adds a system row, stores its
 * control channels in site_freq_table under the same row number, and adds talkgroup rows that
 * refer back to that number. More than 32 control channels call for copies of the system, made
 * only if the user agrees. Row 0 of each grid is the heading, so row limits and row counts include
 * it.
 */
#include "directory/convert/fixture.h"

namespace qav::convert {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ScanListModel : ConversionTest {
    ScanListTarget& target = targets.scan_lists;
};

TEST_F(ScanListModel, AppendsASystemWithItsTalkgroupsAndControlChannels)
{
    // The options count scan lists from 0 and the grid from 1, so 0 and 3 are written as "-1-4".
    options.scan_lists[0] = options.scan_lists[3] = true;
    add_talkgroup(2001, "Engine 1");
    add_talkgroup(2002).checked = false;
    add_site_frequency("851.0125", "d");
    add_site_frequency("852.5");
    // The same frequency as 851.0125 once both are written with four decimals, so it takes no
    // second slot and 853.25 gets slot 2. 852.5 has no control channel mark and is left out.
    add_site_frequency("851.01250", "a");
    add_site_frequency("853.25", "a");
    import_trunk(0);

    EXPECT_EQ(row_text(target.tsgrid, 1),
              "MOT 800/900|CountyTrunk|double click|On|On|0|Roam|Default|double click|1|95|75");
    EXPECT_EQ(row_text(target.tgrid1, 1), "2001|Engine 1|-1-4|CountyTrunk|Group||||||||||On|20|||||1|1");
    EXPECT_EQ(target.site_freq_table[1], (SiteSlots{{1, "0851.0125"}, {2, "0853.2500"}}));
    EXPECT_THAT(target.system_choices, ElementsAre("CountyTrunk"));
    EXPECT_EQ(target.object_count, 2);

    selection.system.type = "MPT-1327";
    import_trunk(0);
    // Column 21 holds the number of the system that the talkgroup belongs to.
    EXPECT_EQ(target.tgrid1.cell(2, 21), "2");
    EXPECT_THAT(target.site_freq_table[2], IsEmpty()) << "nothing is left over from the first import";
}

TEST_F(ScanListModel, NamesTheSystemTypeAndWritesIdsToMatch)
{
    // LTR ids are padded to six digits, also when a base of 150 changes the type text. EDACS ids
    // take the AFS form, where 289 = 2 * 128 + 4 * 8 + 1 gives 02-041. For Project 25, the target
    // model code 310 changes the type text but not the id.
    const struct {
        QString type, flavor, base;
        int variant, id;
        QString type_text, id_text;
    } cases[] = {
        {"LTR", "", "", 0, 1234, "LTR", "001234"},
        {"LTR", "", "150", 0, 12345, "MOT VHF/UHF", "012345"},
        {"Edacs", "Standard", "", 0, 289, "EDACS STANDARD", "02-041"},
        {"EDACS", "Narrowband", "", 0, 0, "EDACS NARROW", "15-157"},
        {"Project 25", "", "", 0, 1234, "P25 AUTO", "1234"},
        {"Project 25", "", "", 310, 1234, "MOT 800/900", "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_text);
        start_again();
        selection.system = {.type = c.type, .flavor = c.flavor, .band_plan = {{c.base, "25", "380"}}};
        // The subfleet is used only when the decimal id is 0.
        selection.talkgroups = {{.decimal = c.id, .subfleet = "15-157", .checked = true}};
        model.target_model_code = c.variant;
        // Set to true each time, so the check below shows that the import also switches it off for
        // other types.
        options.use_tag_filters = true;
        import_trunk(0);
        EXPECT_EQ(target.tsgrid.cell(1, 1), c.type_text);
        EXPECT_EQ(target.tgrid1.cell(1, 1), c.id_text);
        EXPECT_EQ(options.use_tag_filters, c.type == "Project 25");
    }
}

TEST_F(ScanListModel, LaysAUhfBandPlanOverTheRebandingPlan)
{
    selection.sites[0].rebanded = true;
    // The third entry has no offset and is skipped. The first two replace the first two segments
    // of the rebanding plan and leave the other four as they were.
    selection.system.band_plan = {{"406.0", "12.5", "0"}, {"410.0", "25", "400"}, {"412.0", "25", ""}};
    import_trunk(0);
    EXPECT_EQ(target.tsgrid.cell(1, target.tsgrid.column("T-Tables")), "Custom");
    EXPECT_EQ(target.reband_table[1], (BandSegments{{{"0", "399", "0", "406.0", "12.5"},
                                                     {"400", "759", "400", "410.0", "25"},
                                                     {"720", "759", "0", "848.000", "25.0"},
                                                     {"815", "831", "0", "846.625", "25.0"},
                                                     {"958", "958", "958", "868.975", "25.0"},
                                                     {"961", "1022", "0", "843.400", "25.0"}}}));
}

TEST_F(ScanListModel, MakesACopyForEvery32ControlChannels)
{
    add_talkgroup(16);
    // The copies are the channels divided by 32, rounded up. For 210 that is 7: six full copies
    // hold 192, and the last has slots 1 to 18, ending with channel 210.
    for (const auto& [channels, copies] : {std::pair{32, 1}, {33, 2}, {64, 2}, {65, 3}, {210, 7}}) {
        SCOPED_TRACE(channels);
        start_again();
        // start_again() keeps the selection, so the frequencies of the previous case would add to
        // these.
        selection.site_frequencies.clear();
        add_site_frequencies(channels, "d");
        // Assigned, not appended, because with 32 channels no question is asked and the answer
        // stays unused.
        messages.answers = {Answer::yes};
        import_trunk(0);
        EXPECT_EQ(messages.shown.size(), copies > 1 ? 1u : 0u);
        // The heading plus the one talkgroup, repeated for each copy.
        EXPECT_EQ(target.tgrid1.rows(), 1 + copies);
        // Must stop the test on failure, as lastKey() and last() below need a table that is not
        // empty.
        ASSERT_EQ(target.site_freq_table.size(), copies);
        EXPECT_EQ(target.site_freq_table[copies].lastKey(), channels - 32 * (copies - 1));
        EXPECT_EQ(target.site_freq_table[copies].last().toDouble(), channels);
    }
}

TEST_F(ScanListModel, StopsWhenCopiesAreDeclinedOrNoSystemCanBeMade)
{
    add_site_frequencies(70, "d");
    messages.answers = {Answer::no};
    import_trunk(0);
    EXPECT_THAT(messages.texts(),
                ElementsAre("Warning: You selected more then 32 trunk frequencies.\rDo you want to create "
                            "multiple copies of this trunk system with duplicate talkgroups?",
                            "Please decrease the number of sites and try again."));
    EXPECT_EQ(target.tsgrid.rows(), 1);

    start_again();
    // Leaves room for the first copy only. The second fails with a message, and the first stays in
    // place.
    model.system_limit = 1;
    messages.answers = {Answer::yes};
    import_trunk(0);
    EXPECT_THAT(messages.texts(), ElementsAre(testing::_, "Failed to create new trunk system"));
    EXPECT_THAT(target.site_freq_table.keys(), ElementsAre(1));
}

TEST_F(ScanListModel, PlacesUpTo32FrequenciesAtTheirLcnInAnyOrder)
{
    selection.system.type = "EDACS";
    add_site_frequencies(33);
    // The highest LCN now comes first, so 33 gets a slot and LCN 1 is the one left over. The limit
    // is on the number of frequencies, not on the slot number.
    std::ranges::reverse(selection.site_frequencies);
    import_trunk(0);
    EXPECT_EQ(target.site_freq_table[1].size(), 32);
    EXPECT_EQ(target.site_freq_table[1][2], "0002.0000");
    EXPECT_EQ(target.site_freq_table[1][33], "0033.0000");
}

TEST_F(ScanListModel, GivesEachCategoryItsScanListUpToTheRowLimit)
{
    options.scan_list_per_category = options.rename_scan_lists = true;
    // Counts the heading, so three talkgroups fit and the second "Law" is dropped.
    model.tg_row_limit = 4;
    // Only ticked categories get a number: Law is 1 and "Fire, EMS" is 2. Talkgroups of "Roads"
    // are still imported, without a scan list. A group written with a semicolon must match the
    // category written with a comma.
    selection.categories = {{"Roads", false}, {"Law", true}, {"Fire, EMS", true}};
    for (const char* group : {"Roads", "Fire; EMS", "Law", "Law"})
        add_talkgroup(16, "TG", group);
    import_trunk(0);
    EXPECT_THAT(column_texts(target.tgrid1, 3), ElementsAre("", "-2", "-1"));
    EXPECT_EQ(target.scan_lists[2].name, "Fire, EMS");
    EXPECT_TRUE(target.scan_lists[2].enabled);
    EXPECT_FALSE(target.scan_lists[3].enabled);
}

TEST_F(ScanListModel, AppendsFrequenciesWithTheirTones)
{
    options.scan_list_per_category = true;
    // Room for six rows below the heading, so 156 is left out.
    model.conv_row_limit = 7;
    for (const char* tone : {"100.0 PL", "023 DPL", "CSQ", "F7E NAC", ""})
        add_frequency("154.43", "Ops", tone);
    add_frequency("155", "County Fire Dispatch", "293 NAC", "Law");
    add_frequency("156");
    import_conventional(0);

    const QStringList rows = {"154.43|Ops|-1|CTCSS|100.0", "154.43|Ops|-1|DCS|023",
                              "154.43|Ops|-1|SEARCH|",     "154.43|Ops|-1|P25|F7E",
                              "154.43|Ops|-1||",           "155|CountyFireDispat|-2|P25|293"};
    ASSERT_EQ(target.object_count, rows.size());
    for (int row = 1; row <= rows.size(); ++row)
        EXPECT_EQ(row_text(target.grid1, row), rows[row - 1]);
    // The scan lists are used but keep their names, since rename_scan_lists is off.
    EXPECT_EQ(target.scan_lists[1].name, "");

    start_again();
    // With this code a NAC leaves the tone mode blank. The blanks from row 4 on are trimmed by
    // column_texts, which leaves three.
    model.target_model_code = 310;
    import_conventional(0);
    EXPECT_THAT(column_texts(target.grid1, 4), ElementsAre("CTCSS", "DCS", "SEARCH"));
}

TEST_F(ScanListModel, FillsFreeSlotsWithEachWantedControlChannelOnce)
{
    options.alternate_control = false;
    for (const auto& [mhz, use] : {std::pair{"851", "d"}, {"852", "a"}, {"851", "d"}, {"853", "d"}})
        add_site_frequency(mhz, use);
    // Slots count from 0 here. Slot 1 is taken, so 851 goes to 0 and 853 to 2; the second 851 is a
    // repeat, and 852 is an alternate, which is switched off.
    SiteSlots site{{1, "0860.0000"}};
    create_site500_backup(selection, -1, site);
    EXPECT_EQ(site, (SiteSlots{{0, "0851.0000"}, {1, "0860.0000"}, {2, "0853.0000"}}));
}

} // namespace
} // namespace qav::convert
