/*
 * Checks the tree of comma-separated records that an import builds for models 245 and 396. An
 * import adds a system node, then groups holding talkgroups or frequencies, then sites with their
 * own frequencies and band plan. Keys such as TID-001-00-0002 spell out the path by system, group
 * and item number, and the tests look nodes up by them. Each further import in a test takes the
 * next free system number, which is why expectations move from SYS-001 to SYS-002. The two models
 * lay out the same input in different fields and have different limits.
 */
#include "directory/convert/fixture.h"

namespace qav::convert {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixed record expected when a plan is recognized as the rebanded one or a Motorola site is
// marked as rebanded. The listed entries are then not copied, as the trailing empty fields show.
constexpr char rebanded_plan[] =
    "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,";

struct BrowserModel : ConversionTest {
    QString text(const QString& key) const { return tree.node(key).text; }

    /// "key record" for each node on show.
    QStringList shown() const
    {
        QStringList lines;
        // The browser list holds only keys, in the order they are displayed; the records
        // themselves live in the tree.
        for (const QString& key : targets.browser.browser)
            lines << key + u' ' + text(key);
        return lines;
    }

    QStringList texts_below(const QString& parent) const
    {
        QStringList texts;
        for (const QString& key : tree.children(parent))
            texts << text(key);
        return texts;
    }

    // Stays valid through start_again(), which assigns to targets in place and does not create a
    // new object.
    NodeTree& tree = targets.browser.tv_data;
};

TEST_F(BrowserModel, Model245GetsASystemWithGroupsAndTickedSites)
{
    // Numbers 1 to 6 are taken, so the system becomes 7, and that number shows up in each key
    // below it.
    targets.browser.sys_in_use = {1, 2, 3, 4, 5, 6};
    auto& engine = add_talkgroup(2001, "ENGINE1");
    engine.mode = "d";
    engine.tag = 3;
    add_talkgroup(2002, "CAR", "Law").position = {40.1, -75, 5};
    // Listed third but shown second: talkgroups are gathered by group, and groups keep the order
    // in which they first appear.
    add_talkgroup(2003, "LADDER").mode = "A";
    // Unticked sites are skipped but still count, so the ticked site at index 2 is numbered 003.
    selection.sites.insert(selection.sites.begin(), 2, {"Unticked"});
    selection.sites[2].position = {40.5, -74.25, 0};
    // Belongs to the unticked first site and so must not appear. The "0" on the next line is
    // dropped as well, though its site is ticked.
    add_site_frequency("860", "d");
    add_site_frequency("0", "d").site = 2;
    add_site_frequency("851.0125", "d").site = 2;
    import_trunk(245);

    EXPECT_THAT(
        shown(),
        ElementsAre(
            "SYS-007 SIN,Motorola,1234,StateId=0,CountyTrunk,Off,10-10-2001 "
            "10:10:10,Motorola,0,Off,Auto,0,Search",
            "GRP-007-00 GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,0.000000,-00.000000,0.0",
            "TID-007-00-0001 TID,2001,ENGINE1,Off,Digital,Fire Dispatch,2,0,Off,Auto",
            "TID-007-00-0002 TID,2003,LADDER,Off,Analog,,2,0,Off,Auto",
            "GRP-007-01 GIN,C-Group,CGroupId=0,AgencyId=0,Law,Off,40.1,-75,5",
            "TID-007-01-0001 TID,2002,CAR,Off,All,,2,0,Off,Auto",
            "SIT-007-003 "
            "SIF,Site,SiteId=3,TrunkId=1234,NorthTower2,Off,40.5,-74.25,25,AUTO,Standard,Wide,Circle,0",
            "TFQ-007-003-001 TFQ,0851.0125,1"));
    EXPECT_EQ(tree.node("SYS-007").images, (Images{1, 1}));
    EXPECT_EQ(tree.node("SIT-007-003").images, (Images{1, 2}));
    // The number is reserved at once, so the next import cannot reuse the keys of this system.
    EXPECT_TRUE(targets.browser.sys_in_use.contains(7));
}

TEST_F(BrowserModel, Model396GetsAnEdacsSystemWithAfsIdsAndLcns)
{
    selection.system.type = "EDACS";
    selection.system.flavor = "Type I";
    // Each block becomes one hexadecimal digit of the custom fleet map, with an empty text as 0:
    // 4, 4, 11, 0, three empty blocks and 14 give 44B0000E.
    const QStringList blocks = {"4", "4", "11", "0", "", "", "", "14"};
    std::ranges::copy(blocks, selection.system.fleet_map.begin());
    // Spaces go first and the rest is cut at 16 characters, which leaves NorthTowerSite12.
    selection.sites[0].description = "North Tower Site 12 East";
    add_talkgroup(289, "ENGINE1");
    add_site_frequency("851.0125", "", 5);
    import_trunk(396);

    EXPECT_THAT(
        shown(),
        ElementsAre("SYS-001 SIN,Edacs Narrow/Wide,CountyTrunk,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400",
                    "TRN-001 "
                    "TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,44B0000E,1,2,3,4,5,6,7,8,9,10,"
                    "False,Off,On,,0",
                    "QGL-001 QGL data:", "GRP-001-00 GIN,type,Fire,.,0,",
                    "TID-001-00-0001 TID,02-041,ENGINE1",
                    "SIT-001-001 SIF,type,NorthTowerSite12,None,0,0,AUTO,0,1,rsv,rsv,None,,rsv,800/900 "
                    "Standard,Wide(standard),400,",
                    "TFQ-001-001-001 TFQ,type,0851.0125,5,"));
}

TEST_F(BrowserModel, NamesEachKindOfSystem)
{
    // Replaces the fixed date and time that the record carries when the system has no update text.
    selection.system.last_updated = "today";
    const std::array<QString, 3> cases[] = {
        {"LTR", "SIN,LTR,1234,StateId=0,CountyTrunk,Off,today,Motorola", "4"},
        {"EDACS", "SIN,Edacs Narrow/Wide,1234,StateId=0,CountyTrunk,Off,today,Edacs Narrow/Wide", "2"},
        {"Project 25", "SIN,P25 Standard,1234,StateId=0,CountyTrunk,Off,today,P25 Standard", "5"},
    };
    for (const auto& [type, record, code] : cases) {
        start_again();
        selection.system.type = type;
        import_trunk(245);
        EXPECT_EQ(text("SYS-001"), record);
        // The first index is the system number, which is 1 again after each start_again().
        EXPECT_EQ(targets.browser.sys_settings[1][10], code);
        // The import sets this option itself, and start_again() does not restore it.
        EXPECT_EQ(options.use_tag_filters, type == "Project 25");
    }
}

TEST_F(BrowserModel, FallsBackOnTheDefaultTagAndTheCountysPosition)
{
    options.untagged_talkgroup = 2;
    selection.county_position = {40, -75, 25};
    // No tag has the number 999, so the default tag 2, Law Dispatch, is used. The talkgroup has no
    // position either, and its group takes that of the county.
    add_talkgroup(1).tag = 999;
    import_trunk(245);
    EXPECT_EQ(text("GRP-001-00"), "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,40,-75,25");
    EXPECT_EQ(text("TID-001-00-0001"), "TID,1,TG,Off,All,Law Dispatch,2,0,Off,Auto");
}

TEST_F(BrowserModel, TreatsTheEmptyNameAsAGroupAndKeepsTextsInTheirFields)
{
    options.naming = BankNaming::custom;
    options.custom_name = "Fire, EMS";
    // A comma or a line break inside a name would shift the fields or split the record, so the one
    // becomes a semicolon and the other is removed. The %2 looks like a placeholder to
    // QString::arg and has to come through unchanged. The empty name comes twice, with another
    // group between, and must still give a single group.
    for (const char* group : {"", "Fire\r\nSIN,%2", ""}) {
        add_talkgroup(1, "TG", group);
        add_frequency("155", "Ops", "", group);
    }
    import_trunk(396);
    import_conventional(396);
    EXPECT_THAT(text("SYS-001"), HasText("SIN,Motorola,Fire; EMS,.,"));
    EXPECT_THAT(text("SYS-002"), HasText("SIN,Conventional,Fire; EMS,None,"));
    EXPECT_EQ(text("GRP-001-01"), "GIN,type,FireSIN;%2,.,0,");
    EXPECT_THAT(tree.children("GRP-001-00"), ElementsAre("TID-001-00-0001", "TID-001-00-0002"));
    EXPECT_THAT(tree.children("GRP-002-00"), ElementsAre("FRQ-002-00-0001", "FRQ-002-00-0002"));
}

TEST_F(BrowserModel, KeepsToEachModelsLimitsOnGroupsAndTalkgroups)
{
    // Each talkgroup has a group of its own, so the group limit and the talkgroup limit are both
    // put to the test.
    for (int id = 1; id <= 501; ++id)
        add_talkgroup(id, "TG", QString::number(id));
    import_trunk(245);
    EXPECT_THAT(tree.children("GRP-001-98"), ElementsAre("TID-001-98-0001"));
    // Model 245 stops at 99 groups, numbered 00 to 98, and says nothing about the rest.
    EXPECT_FALSE(tree.has("GRP-001-99"));
    EXPECT_THAT(messages.texts(), IsEmpty());

    import_trunk(396);
    EXPECT_EQ(text("GRP-002-19"), "GIN,type,20,.,0,");
    // Model 396 stops at 20 groups but puts later talkgroups into the last one, so 500 ends up
    // under the group named 20. The 501st raises the message, and the site is still added.
    EXPECT_EQ(texts_below("GRP-002-19").last(), "TID,500,TG");
    EXPECT_THAT(messages.texts(), ElementsAre("TG Limit reached"));
    EXPECT_TRUE(tree.has("SIT-002-001"));
}

TEST_F(BrowserModel, AddsNothingWithoutASystem)
{
    model.system_limit = 0;
    add_frequency("155");
    import_trunk(245);
    import_conventional(396);
    // Called directly, since an import that gets no system stops before it comes to the sites.
    create_site245({model, selection, programming, messages}, -1, 0, targets.browser);
    EXPECT_EQ(tree.count(), 0);
    EXPECT_THAT(messages.texts(),
                ElementsAre("Error, can not create new system: 0", "Error, can not create new system: 0",
                            "error , can not add site."));
}

TEST_F(BrowserModel, StopsOnceTheTreeHasMoreThan30000Nodes)
{
    // Exactly 30,000 nodes is still within the limit, which is passed only by having more.
    for (int node = 0; node < 30'000; ++node)
        tree.add_root({QString::number(node)});
    import_trunk(245); // the system passes, but then its site does not
    import_trunk(396);
    import_conventional(245);
    EXPECT_EQ(tree.count(), 30'001);
    // One message for each import: the first from its site, the other two from their systems.
    EXPECT_EQ(messages.texts(),
              QStringList(3, "Out of storage space, reached storage limit (30000 objects)."));
}

TEST_F(BrowserModel, GivesASiteItsBandAndBandPlan)
{
    using Plan = std::vector<BandPlanEntry>;
    // The end of a range is its base plus the spacing for each channel up to the next offset, or
    // up to 759 for the last: 806.0125 + 399 * 0.025 = 815.9875 and 851.0125 + 359 * 0.025 =
    // 859.9875.
    const Plan two = {{"806.0125", "25", "0"}, {"851.0125", "25", "400"}};
    const QString two_record = "MCP,type,806.0125,815.9875,25,0,851.0125,859.9875,25,400";
    const Plan known = {{"851.025", "25", "440"}, {"851.0125", "25", "0"}};
    // Matches no recognized plan, so it is written out as listed. The first range ends at 850.025
    // + 359 * 0.025 = 859; a spacing that is not a number leaves the end of the second blank.
    const Plan odd = {{"850.025", "25", "0"}, {"851", "n/a", "360"}};
    // A site's own plan goes before that of the system, but on a Motorola system the rebanded mark
    // overrides both the site's plan and the splinter mark. The row without field names depends on
    // the member order of ListedSite and must change with it.
    const struct {
        TrunkInfo system;
        ListedSite site;
        QString band, plan;
    } cases[] = {
        {{.band_plan = known}, {.band_plan = two}, "Custom/Rebanded,Wide", two_record},
        {{.band_plan = known}, {}, "Custom/Rebanded,Wide", rebanded_plan},
        {{.band_plan = odd}, {}, "Custom/Rebanded,Wide", "MCP,type,850.025,859,25,0,851,,n/a,360"},
        {{.type = "Project 25", .band_plan = two}, {.rebanded = true}, "Standard,Wide", two_record},
        {{.type = "Motorola"}, {.splinter = true}, "Splinter,Wide", ""},
        {{.type = "Motorola"}, {"", true, true, {}, "", two}, "Custom/Rebanded,Wide", rebanded_plan},
        {{.type = "Motorola", .flavor_id = 10}, {.rebanded = true}, "Standard,Narrow", rebanded_plan},
    };
    for (const auto& c : cases) {
        start_again();
        selection.system = c.system;
        selection.sites = {c.site};
        // The sites in the table are not ticked, and an unticked site would give no node to
        // compare.
        selection.sites[0].checked = true;
        import_trunk(245);
        EXPECT_THAT(text("SIT-001-001"), HasText(",AUTO," + c.band + ",Circle,0"));
        EXPECT_EQ(text("MCP-001-001"), c.plan);
    }
}

TEST_F(BrowserModel, LocatesSites)
{
    // Only county 12 has a position. A site asks for it when both of its own coordinates are 0.
    find_county = [](int id) { return id == 12 ? std::optional(Position{41, -76, 0}) : std::nullopt; };
    selection.sites = {{.county_id = "12", .checked = true},
                       {.position = {0, 0, 7}, .county_id = "13", .checked = true},
                       {.position = {40.5, 0, 7}, .county_id = "12", .checked = true},
                       {.position = {40.5, -74.25, 7}, .checked = true}};
    import_trunk(245);
    // The county's third value is 0, and the record shows 25 in its place.
    EXPECT_THAT(text("SIT-001-001"), HasText(",Off,41,-76,25,AUTO"));
    EXPECT_THAT(text("SIT-001-002"), HasText(",Off,0,0,7,AUTO"));
    // One coordinate other than 0 is enough for model 245 to keep the site's own position.
    EXPECT_THAT(text("SIT-001-003"), HasText(",Off,40.5,0,7,AUTO"));

    import_trunk(396);
    options.import_gps = false;
    import_trunk(396);
    // Model 396 needs both coordinates, so the same site gets no position here.
    EXPECT_THAT(text("SIT-002-003"), HasText(",None,,rsv"));
    EXPECT_THAT(text("SIT-002-004"), HasText(",None,40.5,-74.25,7,1,rsv"));
    // With import_gps off, even a site with a complete position is written without one.
    EXPECT_THAT(text("SIT-003-004"), HasText(",None,,rsv"));
}

TEST_F(BrowserModel, PicksEachSitesOwnFrequenciesByTheControlChannelOptions)
{
    // Two equal sites: the braces hold a count and the value to repeat.
    selection.sites = {2, {.description = "Simulcast", .checked = true}};
    add_site_frequencies(120);
    add_site_frequency("851", "a").site = 1;
    add_site_frequency("852", "d").site = 1;
    // Each site has its own limit, 99 or, with all_control, 100, so the 120 frequencies of the
    // first site leave room for those of the second. None of the 120 is marked "d", hence 0 under
    // the primary option. The trailing commas appear only when no control option is on.
    const struct {
        bool primary, all;
        int first_site;
        QStringList second_site;
    } cases[] = {
        {false, false, 99, {"TFQ,type,0851.0000,,", "TFQ,type,0852.0000,,"}},
        {false, true, 100, {"TFQ,type,0851.0000", "TFQ,type,0852.0000"}},
        {true, false, 0, {"TFQ,type,0852.0000"}},
    };
    for (const auto& c : cases) {
        start_again();
        options.primary_control = c.primary;
        options.alternate_control = false;
        options.all_control = c.all;
        import_trunk(396);
        EXPECT_EQ(tree.children("SIT-001-001").size(), c.first_site);
        EXPECT_EQ(texts_below("SIT-001-002"), c.second_site);
    }
}

TEST_F(BrowserModel, WritesConventionalFrequenciesInEachModelsLayout)
{
    options.naming = BankNaming::unchanged;
    // Appears only in the system record of model 396, right after the name.
    options.quick_key = 5;
    options.untagged_conventional = 2;
    add_frequency("154.43", "Ops", "136.5 PL", "County Fire Departments").tag = 3;
    // One tone of each kind. Model 245 names the kind and then the value. Model 396 turns a NAC
    // into Digital, CSQ into Search and no tone into the mode All, and leaves the tone fields
    // blank for 024 DPL.
    for (const char* tone : {"024 DPL", "F7E NAC", "CSQ", ""})
        add_frequency("155", "Car", tone, "Law").position = {40, -75, 5};

    import_conventional(245);
    import_conventional(396);
    // Model 245 keeps the long group name whole, while model 396 cuts it to 16 characters with its
    // spaces left in. A group without a position gets zeros on 245 and ends early on 396.
    EXPECT_THAT(
        shown(),
        ElementsAre("SYS-001 SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,Conventional",
                    "GRP-001-00 GIN,C-Group,CGroupId=0,AgencyId=0,County Fire "
                    "Departments,Off,0.000000,-00.000000,0.0",
                    "FRQ-001-00-0001 FRQ,154.43,Ops,Off,AUTO,CTCSS,136.5,Fire Dispatch,Off,2,0,Off,Auto",
                    "GRP-001-01 GIN,C-Group,CGroupId=0,AgencyId=0,Law,Off,40,-75,5",
                    "FRQ-001-01-0001 FRQ,155,Car,Off,AUTO,DCS,024,Law Dispatch,Off,2,0,Off,Auto",
                    "FRQ-001-01-0002 FRQ,155,Car,Off,AUTO,P25,F7E,Law Dispatch,Off,2,0,Off,Auto",
                    "FRQ-001-01-0003 FRQ,155,Car,Off,AUTO,,,Law Dispatch,Off,2,0,Off,Auto",
                    "FRQ-001-01-0004 FRQ,155,Car,Off,AUTO,,,Law Dispatch,Off,2,0,Off,Auto",

                    "SYS-002 SIN,Conventional,New System: 2,5,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400",
                    "TRN-002 TRN data:", "QGL-002 QGL data:", "GRP-002-00 GIN,type,County Fire Depa,1,0,",
                    "FRQ-002-00-0001 FRQ,154.43,Ops,,136.5,,,Auto,,,,,,Analog,,,0,On",
                    "GRP-002-01 GIN,type,Law,1,0,40,-75,5",
                    "FRQ-002-01-0001 FRQ,155,Car,,,,,Auto,,,,,,Analog,,,0,On",
                    "FRQ-002-01-0002 FRQ,155,Car,,,,,Auto,,,,,,Digital,F7E,,0,On",
                    "FRQ-002-01-0003 FRQ,155,Car,,Search,,,Auto,,,,,,Analog,,,0,On",
                    "FRQ-002-01-0004 FRQ,155,Car,,,,,Auto,,,,,,All,,,0,On"));

    // This option also changes a conventional import to model 396: all five frequencies go under
    // the first group, and the second group is still made.
    options.edacs_to_afs = false;
    import_conventional(396);
    EXPECT_EQ(tree.children("GRP-003-00").last(), "FRQ-003-00-0005");
    EXPECT_TRUE(tree.has("GRP-003-01"));
}

} // namespace
} // namespace qav::convert
