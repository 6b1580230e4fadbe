/*
 * Checks the texts an import writes: directory text cleaned of characters, bank names made by the
 * chosen option, and group names collected from ticked rows.
 */
#include "directory/window/import/naming.h"

#include "support/printers.h"

namespace qav::test {
namespace {

TEST(DirectoryText, IsCleanedOfWhatTablesAndCommandsCannotHold)
{
    // Order matters: the ampersand is decoded before the quote, so &amp;quot; ends as a quote,
    // while the tab goes only after decoding, which leaves the &amp; it uncovers as it is.
    const std::pair<QString, QString> cases[] = {
        {"Police &amp; Fire", "Police & Fire"},
        {"&quot;Ops&quot; \"2\"", "'Ops' '2'"},
        {"&amp;quot;", "'"},
        {"Fire, EMS", "Fire; EMS"},
        {"Café – €5", "Caf  5"},
        {"Łodz", "Łodz"},
        {"&a\tmp;", "&amp;"},
        {QString("Fire\r\nOps") + QChar(0), "FireOps"},
    };
    for (const auto& [received, stored] : cases)
        EXPECT_EQ(filter_sp(received), stored);
}

TEST(BankNaming, FollowsTheChosenOption)
{
    // Both names are cut to 16 characters. The directory's name first loses its spaces and has its
    // comma replaced, the custom one keeps them.
    const std::pair<BankNaming, QString> cases[] = {{BankNaming::unchanged, "Old"},
                                                    {BankNaming::directory_name, "SanBernardino;Co"},
                                                    {BankNaming::custom, "My bank, the 2nd"}};
    for (const auto& [naming, name] : cases) {
        Programming programming;
        programming.bank_names[2] = "Old";
        Programming expected = programming;
        expected.bank_names[2] = name;
        banknames250({.bank = 2,
                      .naming = naming,
                      .directory_name = "San Bernardino, County",
                      .custom_name = "My bank, the 2nd one"},
                     programming);
        EXPECT_TRUE(programming == expected) << name;
    }
}

TEST(ImportGroups, AreThoseOfTheTickedRowsAndAtMostTwenty)
{
    ImportSelection selection;
    selection.frequencies = {{.group = "Skipped"}, {.group = "G1", .checked = true}};
    selection.categories = {{"Skipped"}};
    for (int i = 0; i < 25; ++i) {
        selection.frequencies.push_back({.group = QString("G%1").arg(i), .checked = true});
        selection.categories.push_back({QString("C%1").arg(i), true});
    }

    const auto groups = build_groupienumbers250(selection);
    ASSERT_EQ(groups.size(), 20u);
    // G1 stands first because its ticked row does, and it counts 2 with the row from the loop. The
    // limit falls after G19: G1, G0 and G2 to G19 make 20.
    EXPECT_EQ(groups[0], (FrequencyGroup{"G1", 2}));
    EXPECT_EQ(groups[1], (FrequencyGroup{"G0", 1}));

    const QStringList names = group_names(selection);
    EXPECT_EQ(names.size(), 20);
    EXPECT_EQ(names.first(), "C0");
}

} // namespace
} // namespace qav::test
