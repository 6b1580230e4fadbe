/*
 * Checks how data received from the directory becomes a listing: trees of nodes that can be
 * ticked, sorted and formatted for the eye, over rows kept in the order received. outline()
 * flattens a tree to text so that a whole one can be compared at once, and trunked_system()
 * supplies data that is out of order and holds characters to be replaced. Marks are set on the
 * tree and reach the rows through sync_listviews().
 */
#include "directory/window/listing.h"

#include "directory/window/choices.h"
#include "support/printers.h"

namespace qav::test {
namespace {

using testing::ElementsAre;

/// The texts from top to bottom, each after a ">" for every level it is down.
QStringList outline(const CheckTree& tree, int node = CheckTree::root, const QString& indent = {})
{
    QStringList lines;
    for (const int child : tree[node].children)
        lines << indent + tree[child].text << outline(tree, child, indent + u'>');
    return lines;
}

// Sites, channel numbers and talkgroups come unsorted, and talkgroup 5 names category 8 although
// it is delivered with category 7, so a test can tell what is shown from what was received.
DirectoryData trunked_system()
{
    return {
        .dir_trs_types = {{1, "Motorola"}, {2, "EDACS"}},
        .dir_sites = {{.siteDescr = "Ridge, North",
                       .lat = 44.25,
                       .lon = -101.5,
                       .rebanded = 1,
                       .siteFreqs = {{3, 851.0125, "a"}, {1, 406.5, "d"}}},
                      {.siteDescr = "Hill", .lon = 5}},
        .dir_tg_cats = {{.tgCid = 7,
                         .tgCname = "Fire, EMS",
                         .talkgroups = {{.tgDec = 4321,
                                         .tgDescr = "Fire \"1\"\r\n",
                                         .tgAlpha = "FIRE DISP",
                                         .tags = {{3}},
                                         .tgCid = 7},
                                        {.tgDec = 5, .tgCid = 8},
                                        {.tgDec = 48, .tgSubfleet = "0-3", .tgCid = 7}}},
                        {.tgCid = 9, .tgCname = "Empty"}},
    };
}

TEST(TrunkListing, ShowsSortedTreesOverRowsInTheServicesOrder)
{
    const Listing listing = list_trunk_system(trunked_system());
    // Hill comes before Ridge and LCN 1 before 3, against the order received. Hill has a longitude
    // but no latitude and shows no GPS part.
    EXPECT_THAT(outline(listing.frequency_tree),
                ElementsAre("Sites: 2", ">Hill  Channels: 00",
                            ">Ridge; North  Channels: 02  / Rebanded  GPS: 44.25 /-101.5",
                            ">>Frequency:   0406.5000  LCN: 1   / d",
                            ">>Frequency:   0851.0125  LCN: 3   / a"));
    // The top line counts all 3 talkgroups received, but the one naming another category is not
    // shown under Fire, EMS, which says 2.
    EXPECT_THAT(outline(listing.talkgroup_tree),
                ElementsAre("TalkGroups: 3", ">Empty", ">Fire, EMS /2 Tgid's",
                            ">>ID:    48  [            ]  /0-3 / ",
                            ">>ID:  4321  [  FIRE DISP ]  Fire '1'/ / Fire Dispatch"));
    EXPECT_EQ(listing.rows.site_frequencies[0].frequency, "851.0125");
    EXPECT_EQ(listing.rows.talkgroups[0].group, "Fire; EMS");
    EXPECT_THAT(outline(list_trunk_system({}).frequency_tree), testing::IsEmpty());
}

TEST(TrunkListing, MarksGoDownButNeverUp)
{
    Listing listing = list_trunk_system(trunked_system());
    CheckTree& tree = listing.talkgroup_tree;
    const int top = tree[CheckTree::root].children[0];
    const int fire = tree[top].children[1];
    tree.check_node_tree(fire, true);
    tree.check_node_tree(tree[fire].children[0], false); // shown first, but received last

    // The node unticked is talkgroup 48, the first child in the tree but row 1 in the selection;
    // row 0 is 4321. The marks have to follow the talkgroup, not its place. Unticking it leaves
    // its category ticked, and ticking the category did not tick the top.
    const ImportSelection selection = listing.sync_listviews();
    EXPECT_FALSE(tree[top].checked);
    EXPECT_TRUE(selection.categories[0].checked);
    EXPECT_TRUE(selection.talkgroups[0].checked);
    EXPECT_FALSE(selection.talkgroups[1].checked);
    EXPECT_EQ(count_checked(selection.sites), 0);
    EXPECT_EQ(listing.count_text(), "1 / 2");
}

TEST(TrunkListing, NamesTheTypeAndReadsTheFleetMap)
{
    DirectoryData data = trunked_system();
    // Code 3 is not among the sample's types and comes out as Motorola, while code 0 gives no
    // name.
    for (const auto& [code, name] : {std::pair{2, "EDACS"}, {3, "Motorola"}, {0, ""}}) {
        data.dir_trs_details.sType = qint16(code);
        EXPECT_EQ(list_trunk_system(data).rows.system.type, name);
    }
    EXPECT_EQ(list_trunk_system(data).details->fleet_map, " - - - - - - - - ");

    data.dir_trs_details.fleetmap = {"A", "K", "", "2", "L", "M", "Q", "a"};
    data.dir_trs_details.fleetmapPresent = true;
    const Listing listing = list_trunk_system(data);
    EXPECT_EQ(listing.details->fleet_map, "A-K- -2-L-M-Q-a");
    const auto& codes = listing.rows.system.fleet_map;
    // The details keep the codes as text, the row turns them into numbers: A gives 1, K gives 11
    // and 2 gives 0, while L and the small a give an empty entry.
    EXPECT_THAT(QStringList(codes.begin(), codes.end()), ElementsAre("1", "11", "", "0", "", "12", "14", ""));
}

TEST(ConventionalListing, ShowsEveryFrequencyWhateverItsTagOrMode)
{
    // Mode 9 is not in the list and x is no number; both fall back to FM. Tag 300 has no name and
    // is left blank, so no frequency is dropped for a code that is unknown.
    const std::vector<DirCat> categories = {{1,
                                             "Safety, Public",
                                             {{.scName = "Fire",
                                               .lat = 44.5,
                                               .freqList = {{.out = 154.43,
                                                             .descr = "Main\n\"1\"",
                                                             .alpha = "FD",
                                                             .tone = " 100.0 PL",
                                                             .mode = "2",
                                                             .tags = {{3}}},
                                                            {.out = 33.7, .mode = "9"},
                                                            {.out = 460, .mode = "x", .tags = {{300}}}}},
                                              {.scName = "Empty"}}}};
    const DirectoryData data{.dir_modes = {{1, "FM"}, {2, "P25"}},
                             .dir_county = {.cats = categories},
                             .dir_agency = {.cats = categories}};

    const Listing county = list_county(data);
    EXPECT_THAT(outline(county.frequency_tree),
                ElementsAre("Safety, Public", ">Empty", ">Fire / 3 Frequencies",
                            ">>  0033.7000  FM                []  /   / ",
                            ">>  0154.4300  P25   100.0 PL    [FD]  / Main'1'  / Fire Dispatch",
                            ">>  0460.0000  FM                []  /   / "));
    EXPECT_EQ(county.rows.frequencies[0].group, "Fire#/#Safety; Public");

    const Listing agency = list_agency(data);
    EXPECT_THAT(outline(agency.frequency_tree)[4], HasText("P25   CT: 100.0 PL    [FD]"));
    EXPECT_EQ(agency.rows.frequencies[0].group, "Fire/Safety; Public/44.5");
}

TEST(SystemChoices, KeepThePromptFirstAndEveryRowsId)
{
    // The leading blanks put #1 first, and Yard comes before zeta. Type 100 is unknown and leaves
    // the part after the slash empty. 40'000 would not fit a signed 16-bit id.
    Choices choices = system_choices({{40'000, "zeta", 100}, {7, "Yard", 3}, {8, "   #1", 1}});
    EXPECT_THAT(choices.rows,
                ElementsAre(Choices::Row{"   >>> Select <<<"}, Choices::Row{"   #1 / Motorola", 8},
                            Choices::Row{"Yard / LTR", 7}, Choices::Row{"zeta / ", 40'000}));
    EXPECT_EQ(choices.id(), std::nullopt);
}

} // namespace
} // namespace qav::test
