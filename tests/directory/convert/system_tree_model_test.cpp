/*
 * Runs trunked and conventional imports and compares the resulting tree nodes, numbered fields,
 * site rows and text file with literal values. A test fills the selection, options and model
 * first, then calls import_trunk or import_conventional with a number such as 230 or 996. The
 * results are read back from targets.system_tree and temp/temp0.txt. An import replaces that file,
 * so its lines have to be checked before the next import.
 */
#include "directory/convert/fixture.h"

namespace qav::convert {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SystemTreeModel : ConversionTest {
    SystemTreeModel() { model.modelnumber2 = 1230; }

    TargetSystem& system() { return targets.system_tree.systems[0]; }

    /// With apostrophes for the double quotes.
    QStringList file_lines() const
    {
        // The text ends in a line break, so splitting leaves an empty last part; skipping it makes
        // the list's size the number of lines. An empty line inside the file would go unnoticed
        // too.
        return QString(contents("temp/temp0.txt")).replace(u'"', u'\'').split("\r\n", Qt::SkipEmptyParts);
    }

    /// "1=Fire 2=10"
    static QString text_of(const Fields& fields)
    {
        QStringList texts;
        // The map runs in ascending key order, which keeps the text stable. A field that was never
        // set is missing from it, while one set to nothing shows as "2=".
        for (const auto& [number, value] : fields.toStdMap())
            texts << QString::number(number) + u'=' + value;
        return texts.join(u' ');
    }

    // Bound once, yet read after start_again() as well, so the tree has to be reset in place.
    NodeTree& tree = targets.system_tree.tree;
};

TEST_F(SystemTreeModel, DeliversATrunkedSystemAsNodesFieldsAndAFile)
{
    selection.system.flavor = "Type IIi";
    selection.system.fleet_map.fill("4");
    selection.system.band_plan = {{"406.0", "12.5", "380"}};
    // The third argument is the group. 16 goes into a nameless group of its own, while 32 and 48
    // share the default "Fire", hence two group nodes and the counts 1 and 2 in the file's second
    // line.
    add_talkgroup(16, "None", "");
    add_talkgroup(32, "Engine").description = "Fire &amp; \"EMS\"";
    add_talkgroup(48);
    // Only the frequency marked "d" reaches site_freq_table; 406.2 has no mark and is left out for
    // this type.
    add_site_frequency("406.1", "d");
    add_site_frequency("406.2");
    import_trunk(330);

    EXPECT_THAT(tree.descendants(), ElementsAre("SYSTEM0", "group-0- 1", "group-0- 2"));
    EXPECT_EQ(tree.node("SYSTEM0").text, "CountyTrunk");
    EXPECT_EQ(tree.node("group-0- 2").text, "Fire");
    EXPECT_EQ(tree.node("group-0- 2").images, (Images{7, 8}));
    EXPECT_EQ(text_of(system().sys_settings),
              "1=CountyTrunk 2= 3=0 4=2 5=2 6=0 7=0 8=0 9=0 10=7 11=2 13=10 14=1111111111 17=8");
    // Field 8 joins the eight fleet map digits. The single band plan row fills 9 to 11; the cells
    // up to 17 are still written, but empty.
    EXPECT_EQ(text_of(system().sys_trunk),
              "3=1 4=0 6=1 7=17 8=44444444 9=406.0 10=12.5 11=380 12= 13= 14= 15= 16= 17=");
    EXPECT_EQ(text_of(system().sys_groups[2]), "1=Fire 2=10 3=0 4=0 5=1");
    // A group slot without talkgroups still has its fields: field 5 is 0 here and 1 for the used
    // group 2.
    EXPECT_EQ(text_of(system().sys_groups[20]), "1= 2=0 3= 4=0 5=0");
    EXPECT_THAT(system().site_freq_table, ElementsAre(SiteRow{"0406.1000", ""}));
    EXPECT_THAT(file_lines(),
                ElementsAre("T" + QString(",'250'").repeated(20), "T,'1','2'" + QString(",'0'").repeated(18),
                            "CHN,'16','None','','',''", "CHN,'32','Engine','','','Fire & 'EMS''",
                            "CHN,'48','TG','','',''"));
    // file_lines() turns all double quotes into apostrophes, so only the raw text proves that the
    // quotes around EMS were replaced and the enclosing ones kept.
    EXPECT_THAT(contents("temp/temp0.txt"), HasText("\"Fire & 'EMS'\"\r\n"));
}

TEST_F(SystemTreeModel, GivesEachTypeItsCodeAndImages)
{
    // A base of 150 moves Motorola from 3 to 6, yet Project 25 with the same base has 13, so the
    // type still counts when a band plan is there.
    const struct {
        TrunkInfo system;
        QString code;
        Images images;
    } cases[] = {
        {{.type = "Motorola"}, "3", {12, 13}},
        {{.type = "Motorola", .flavor = "Type I"}, "1", {12, 13}},
        {{.type = "Motorola", .band_plan = {{"150"}}}, "6", {12, 13}},
        {{.type = "EDACS"}, "9", {14, 15}},
        {{.type = "LTR"}, "11", {10, 11}},
        {{.type = "Project 25", .band_plan = {{"150"}}}, "13", {20, 21}},
    };
    for (const auto& c : cases) {
        start_again();
        selection.system = c.system;
        import_trunk(230);
        EXPECT_EQ(system().sys_settings[10], c.code);
        EXPECT_EQ(tree.node("SYSTEM0").images, c.images);
    }
}

TEST_F(SystemTreeModel, FollowsTheSubModelInRecordsAndQuickKeys)
{
    add_talkgroup(16, "T").description = "D";
    add_frequency("155", "N", "100.0 PL").alpha = "T";
    options.quick_key = 0;
    // Quick key 0 is stored as "10" for 1230 and 1246 and as "1" for the others. The frequency
    // records of 1230 and 1246 differ by one blank field before the two 'Auto' cells. 1008 writes
    // shortened records, and the ten imports together give one message.
    const struct {
        int sub_model;
        QString quick_key, talkgroup, frequency;
    } cases[] = {
        {1996, "1", "CHN,'16','T','','','','','','','D'",
         "CHN,'155','T','','100.0','','','','','','','','','Analog','T/N'"},
        {1396, "1", "CHN,'16','T','','','','D'", "CHN,'155','T','','100.0','','','','','','','','T/N'"},
        {1230, "10", "CHN,'16','T','','','D'", "CHN,'155','T','','100.0','','','','','Auto','Auto','','T/N'"},
        {1246, "10", "CHN,'16','T','','','D'", "CHN,'155','T','','100.0','','','','Auto','Auto','','T/N'"},
        {1008, "1", "CHN", "CHN,'155T/N'"},
    };
    for (const auto& c : cases) {
        model.modelnumber2 = c.sub_model;
        import_trunk(996);
        // The first two lines hold limits and counts. Comparing the whole remainder also proves
        // that there is just one record.
        EXPECT_EQ(file_lines().mid(2), QStringList{c.talkgroup});
        import_conventional(996);
        EXPECT_EQ(file_lines().mid(2), QStringList{c.frequency});
        EXPECT_EQ(system().sys_settings[2], c.quick_key);
    }
    EXPECT_THAT(messages.texts(), ElementsAre("not defined"));
}

TEST_F(SystemTreeModel, Takes500TalkgroupsAndCountsThoseOf20Groups)
{
    // Each id gets a group of its own, so one import passes both the limit of 500 talkgroups and
    // that of 20 groups.
    for (int id = 1; id <= 501; ++id)
        add_talkgroup(id, "TG", QString::number(id));
    import_trunk(230);
    EXPECT_THAT(messages.texts(), ElementsAre("TG Limit reached", "TG Limit reached"));
    // Two leading lines and 500 talkgroups. Those beyond the twentieth group are still written;
    // only the counts stop at 20.
    EXPECT_EQ(file_lines().size(), 502);
    EXPECT_EQ(file_lines()[1], "T" + QString(",'1'").repeated(20));
}

TEST_F(SystemTreeModel, WritesFrequenciesGroupByGroupWithShortNames)
{
    model.modelnumber2 = 1996;
    options.remove_spaces = false;
    // The long name is shortened word by word to "N FD Disp. Ch. 2", 16 characters, while "Police
    // Channel 1" has exactly 16 and stays. 152 is added between two rows of the other group but is
    // written after both.
    add_frequency("151", "North Fire Dispatch Channel 2", "023 DPL", "Fire / County of Lake");
    add_frequency("152", "Police Channel 1", "293 NAC", "Law");
    // A quote or line break inside a name would end its field or record early, so both are dropped
    // and "ACHN" remains.
    add_frequency("153", "A\"\r\nCHN", "CSQ", "Fire / County of Lake");
    import_conventional(230);

    const QString blanks = QString(",''").repeated(8);
    EXPECT_THAT(file_lines(), ElementsAre("C,'7','6'" + QString(",'5'").repeated(18),
                                          "C,'2','1'" + QString(",'0'").repeated(18),
                                          "CHN,'151','N FD Disp. Ch. 2','','023'" + blanks +
                                              ",'Analog','N FD Disp. Ch. 2/N FD Disp. Ch. 2'",
                                          "CHN,'153','ACHN','',''" + blanks + ",'','ACHN/ACHN'",
                                          "CHN,'152','Police Channel 1','',''" + blanks +
                                              ",'Digital','Police Channel 1/Police Channel 1'"));
    // Group names lose their spaces even with remove_spaces off, and are then cut at 16
    // characters.
    EXPECT_EQ(tree.node("group-0- 1").text, "Fire/CountyofLak");
    EXPECT_EQ(text_of(system().sys_settings),
              "1=CountyTrunk 2= 3=0 4=2 5=2 6=0 7=0 8=0 9=0 10=0 11=1 13=10 14=1111111111 15= 16=0 17=8");

    options.remove_spaces = true;
    import_conventional(230);
    EXPECT_THAT(file_lines()[2], HasText("/NFDDisp.Ch.2'"));
}

TEST_F(SystemTreeModel, Has20FrequencyGroupsOnTenQuickNumbers)
{
    for (int group = 1; group <= 21; ++group)
        add_frequency("155", "Ops", "", QString::number(group));
    import_conventional(330);
    // Field 3 runs from 1 to 10 and starts again: group 10 has 10, group 11 has 1.
    EXPECT_EQ(text_of(system().sys_groups[10]), "1=10 2=10 3=10 4=0 5=1");
    EXPECT_EQ(text_of(system().sys_groups[11]), "1=11 2=10 3=1 4=0 5=1");
    // Two leading lines and 20 frequencies: unlike talkgroups, a frequency beyond the twentieth
    // group is not written.
    EXPECT_EQ(file_lines().size(), 22);
}

TEST_F(SystemTreeModel, ReportsAFileThatCannotBeWritten)
{
    for (const QString& folder : {path("missing"), QString()}) {
        // Without a fresh start the second folder would find the first one's two messages still in
        // the list.
        start_again();
        model.record_folder = folder;
        import_trunk(230);
        import_conventional(230);
        const auto failure = HasText("The file could not be written.");
        EXPECT_THAT(messages.texts(), ElementsAre(failure, failure));
    }
}

TEST_F(SystemTreeModel, Model996GetsEachSiteWithItsOwnFrequencies)
{
    options.bank = 3;
    options.use_tag_filters = true;
    model.site_limit = 2;
    selection.system.band_plan = {{"851.0125", "25", "0"}, {"852,5\r\n"}};
    // Count and value: three equal checked sites, of which site_limit lets two through.
    selection.sites = {3, {.description = "Simulcast of the county", .checked = true}};
    add_talkgroup(16);
    add_site_frequency("935", "d");
    add_site_frequency("851.0125", "a").site = 1;
    add_site_frequency("935.0125").site = 1;
    import_trunk(996);

    EXPECT_THAT(tree.descendants(),
                ElementsAre("SYSTEM0", "sitetree0-", "sites-0-  1", "sites-0-  2", "group-0- 1"));
    EXPECT_EQ(tree.node("sites-0-  2").text, "Simulcast of the county");
    EXPECT_EQ(tree.node("sites-0-  2").images, (Images{23, 23}));
    const auto& sites = system().sites;
    ASSERT_EQ(sites.size(), 2u);
    // The site's name is cut at 16 characters here, "Simulcast of the", while its tree node keeps
    // the whole text.
    EXPECT_EQ(text_of(sites[0].site_settings), "0=1 1=Simulcast of the 2=3 7=1 9=8 10=3 15=0");
    EXPECT_EQ(sites[1].site_settings[10], "5");
    // Cells are separated by commas, so the comma in "852,5" becomes a semicolon and its line
    // break goes. Two rows of input still give nine cells.
    EXPECT_EQ(sites[0].site_bandplan, "MBP,851.0125,25,0,852;5,,,,,");
    EXPECT_EQ(text_of(sites[0].site_plan_defaults),
              "1=851.025 2=854.000 3=25.0 4=440 5=851.0125 6=868.9875 7=25.0 8=0");
    // Eight digits of frequency without the point, 09350000, then five zeros where there is no
    // LCN.
    EXPECT_THAT(sites[0].frequencies, ElementsAre("0935000000000"));
    EXPECT_THAT(sites[1].frequencies, ElementsAre("0851012500000"));
}

TEST_F(SystemTreeModel, KeepsTheLcnOfLtrFrequencies)
{
    selection.system.type = "LTR";
    add_site_frequency("851.0125", "", 5);
    import_trunk(230);
    EXPECT_THAT(system().site_freq_table, ElementsAre(SiteRow{"0851.0125", "005"}));
    EXPECT_THAT(system().sites, IsEmpty());

    import_trunk(996);
    // 08510125, then the LCN as 005, then 000. The frequency has no use mark, but for LTR it is
    // kept all the same.
    EXPECT_THAT(system().sites.at(0).frequencies, ElementsAre("08510125005000"));
    EXPECT_TRUE(tree.has("sites-0-  1"));
}

} // namespace
} // namespace qav::convert
