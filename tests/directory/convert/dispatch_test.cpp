/*
 * Checks that a model number leads to the right importer, and that an unknown model or an
 * unsupported system type ends in a message and not in records. One test drives the real window
 * from the directory listing to the finished records, and the last covers the key rules of the
 * tree that holds them. The dispatch tests reuse the fixture's targets for several models, so they
 * clear what the previous model left.
 */
#include "directory/convert/fixture.h"

#include "directory/window/import_window_fixture.h"

namespace qav::convert {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ModelDispatch = ConversionTest;

TEST_F(ModelDispatch, NamesAnUnknownModel)
{
    import_conventional(1004);
    import_trunk(1007);
    EXPECT_THAT(messages.texts(), ElementsAre("not defined1004", "not defined1007"));
}

TEST_F(ModelDispatch, GivesModelsWithoutTrunkingOnlyConventionalFrequencies)
{
    add_site_frequency("851.0125", "d");
    add_frequency("154.43");
    for (const int modelnumber : {83, 95, 100, 125, 135, 137, 200, 1005, 1006, 1020, 1500}) {
        SCOPED_TRACE(modelnumber);
        start_again();
        programming = {};
        // Model 83 sets options.bank to -1 when it is done, so without this reset the later models
        // would have no bank to write to.
        options = {};
        // Refers to the live text, so it shows what each import wrote. It has to be taken after
        // the resets above, which replace the objects it points into.
        const QString& first = modelnumber < 100 ? programming.channels[0][1][Field::frequency]
                                                 : targets.banks.banks[0].convgrid.cell(1, 1);
        // A copy, so that the trunk import can be shown to have changed nothing.
        const QString before = first;
        import_trunk(modelnumber);
        EXPECT_EQ(first, before);
        import_conventional(modelnumber);
        EXPECT_EQ(first, "154.43");
        EXPECT_THAT(messages.texts(), ElementsAre("Not supported by this scanner model"));
    }
}

// Only the trunk import to model 96 turns LTR down. Its conventional import ignores the system
// type, and models 160 and 300 take LTR as a bank type. The case of the letters in "Ltr" makes no
// difference.
TEST_F(ModelDispatch, RefusesLtrOnlyForATrunkImportToModel96)
{
    selection.system.type = "Ltr";
    import_trunk(96);
    EXPECT_THAT(messages.texts(), ElementsAre("trunk system type not supported by this scanner model"));
    EXPECT_EQ(targets.banks.banks[0].type, BankType::conventional);

    add_frequency("154.43");
    for (const int modelnumber : {96, 160, 300}) {
        start_again();
        import_conventional(modelnumber);
        EXPECT_EQ(targets.banks.banks[0].convgrid.cell(1, 1), "154.43");
        if (modelnumber != 96) {
            import_trunk(modelnumber);
            EXPECT_EQ(targets.banks.banks[0].type, BankType::ltr);
        }
        EXPECT_THAT(messages.texts(), IsEmpty());
    }
}

using OtherModelImport = test::ImportWindowTest;

TEST_F(OtherModelImport, GoesFromTheDirectorysAnswersToTheModelsRecords)
{
    memory.model.modelnumber = 245;
    test::go_to_alder_county(*window);
    list_system("Alderton City / Edacs");
    click("talkgroup_select_all");
    click("import_button");

    const NodeTree& tree = memory.other_models.browser.tv_data;
    EXPECT_THAT(tree.node("SYS-001").text,
                HasText("SIN,Edacs Narrow/Wide,103,StateId=0,AldertonCity/Eda,Off,"));
    EXPECT_THAT(tree.node("TID-001-00-0001").text, HasText("TID,02-021,PD DISP,Off,"));
    EXPECT_EQ(tree.node("SIT-001-001").text,
              "SIF,Site,SiteId=1,TrunkId=103,WaterTower,Off,44.25,-101.5,25,AUTO,Standard,Wide,Circle,0");
    EXPECT_EQ(tree.node("TFQ-001-001-003").text, "TFQ,0858.2125,3");
    EXPECT_THAT(messages.texts(), IsEmpty());
    // The records go to memory.other_models, so the document does not count as changed.
    EXPECT_FALSE(document.data_changed());
}

TEST(NodeTree, RefusesATakenKeyAndAMissingRelative)
{
    NodeTree tree;
    EXPECT_TRUE(tree.add_root({"a", "first"}));
    EXPECT_TRUE(tree.add_child("a", {"c"}));
    EXPECT_TRUE(tree.add_before("c", {"b"}));
    // Keys are unique in the whole tree, not just among siblings, so "a" is refused even deep
    // below itself and keeps its first text.
    EXPECT_FALSE(tree.add_child("c", {"a", "second"}));
    EXPECT_FALSE(tree.add_child("missing", {"d"}));
    EXPECT_FALSE(tree.add_before("missing", {"d"}));
    // A parent comes before its children, and add_before puts "b" ahead of its sibling "c".
    EXPECT_THAT(tree.descendants(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(tree.node("a").text, "first");
}

} // namespace
} // namespace qav::convert
