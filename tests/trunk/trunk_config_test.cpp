/*
 * Tests the trunk settings window and the function that stores one bank of its form. The window
 * has no separate commit step in these tests: going to another tab, changing the type, closing or
 * opening the memory manager stores the bank in view, so a test edits, moves on and then reads
 * programming. Which controls appear, and which settings are written, depends on the type code of
 * the bank.
 */
#include "trunk/ui/trunk_config_dialog.h"

#include "support/sandbox.h"
#include "support/user.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace qav::test {
namespace {

using enum TrunkSetting;

struct TrunkConfigTest : SandboxTest {
    /// Opens the window on banks of these types.
    QWidget& open(const QStringList& types)
    {
        // Must precede the construction of the window, which shows the first bank at once. Banks
        // beyond the list keep their codes.
        std::ranges::copy(types, programming.trunk_types.begin());
        window.emplace(programming, [this](QWidget*) { manage_banks(); });
        show(*window);
        return *window;
    }

    void go_to(int bank)
    {
        auto& tabs = control<QTabBar>(*window, "bank_tabs");
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(bank).center());
    }

    QStringList in_view() const
    {
        QStringList names;
        for (const char* name :
             {"motorola_frame", "vhf_uhf_frame", "edacs_frame", "ltr_frame", "control_only_box", "plan_list",
              "preset_list", "block_box_0", "clear_map_button"})
            if (control(*window, name).isVisible())
                names << name;
        return names;
    }

    QString setting(int bank, TrunkSetting which) const { return programming.trunk_settings[bank][which]; }

    static QString joined(const auto& cells, int count)
    {
        // The count must not exceed the size of cells.
        return QStringList(cells.begin(), cells.begin() + count).join(',');
    }
    // The fleet map lies in row 0 of the same table that holds the base configurations, so the
    // type decides what that row means.
    QString fleet_map(int bank) const { return joined(programming.trunk_config[bank][0], fleet_map_blocks); }
    QString base_config(int bank, int row) const { return joined(programming.trunk_config[bank][row], 3); }

    std::function<void()> manage_banks;
    std::optional<TrunkConfigDialog> window;
};

TEST_F(TrunkConfigTest, CompletesTheFleetMap)
{
    programming.trunk_types[0] = "2";
    // A code of 12 covers two blocks, 13 four and 14 eight, and the first block's code is copied
    // over the rest: 12,4 becomes 12,12. The 15 is lowered to 14 but not spread, and a 12 in the
    // second block is not copied on.
    const std::pair<QString, QString> cases[] = {{"12,4,13,4,4,4,4,4", "12,12,13,4,4,4,4,4"},
                                                 {"14,,,,,,,", "14,14,14,14,14,14,14,14"},
                                                 {"13,,,,12,,4,4", "13,13,13,13,12,12,4,4"},
                                                 {"15,12,,,13,,,", "14,12,,,13,13,13,13"},
                                                 {"4\"\n,,,,,,,", "4  ,,,,,,,"}};
    for (const auto& [typed, stored] : cases) {
        TrunkForm form;
        std::ranges::copy(typed.split(','), form.fleet_map.begin());
        store_trunk_bank(programming, 0, form, ControlChannel::plan);
        EXPECT_EQ(fleet_map(0), stored) << typed;
    }
}

TEST_F(TrunkConfigTest, BringsBaseConfigurationsIntoTheBand)
{
    // Values are moved to the nearest limit: for type 5, base 100 becomes 136, 200 becomes 174 and
    // offset 900 becomes 758. A blank step or offset gets 12.50 or 380, while a base of 0 blanks
    // the other two cells.
    const std::array<QString, 3> cases[] = {
        {"5", "100,,", "0136.0000,012.50,380"},         {"5", "200,250,100", "0174.0000,100.00,380"},
        {"5", "155.1,7.5,900", "0155.1000,007.50,758"}, {"4", "600,25,400", "0512.0000,025.00,400"},
        {"4", "450,25,400\"", "0450.0000,025.00,400 "}, {"4", "0,25,400", "0,,"}};
    for (const auto& [type, typed, stored] : cases) {
        programming.trunk_types[0] = type;
        TrunkForm form;
        std::ranges::copy(typed.split(','), form.base_configs[0].begin());
        // The second configuration stays empty, and one that follows such a gap is dropped.
        form.base_configs[2] = form.base_configs[0];
        store_trunk_bank(programming, 0, form, ControlChannel::plan);
        EXPECT_EQ(base_config(0, 0), stored) << typed;
        EXPECT_EQ(base_config(0, 2), ",,") << "there is no second";
    }
}

TEST_F(TrunkConfigTest, EachGroupStoresOnlyItsOwnSettings)
{
    programming.trunk_settings[2][status_bit] = "x";
    programming.trunk_settings[3][delay] = "7";
    open({"1", "4", "6", "8", "0"});
    for (int bank = 1; bank < 5; ++bank)
        go_to(bank);
    QTest::keyClick(&*window, Qt::Key_Escape);

    // Banks 0 to 3 are stored when their tab is left. Values already there survive, as x and 7
    // show, and cells outside the group of the type stay empty; type 0 writes nothing.
    const QString expected[] = {"-1,0,-1,,-1,-1,0,-1,0,", ",0,-1,,-1,-1,0,,0,", ",x,,,-1,-1,0,,0,0",
                                ",,,,,7,0,,0,", ",,,,,,,,,"};
    for (int bank = 0; bank < 5; ++bank)
        EXPECT_EQ(joined(programming.trunk_settings[bank], 10), expected[bank]) << bank;
}

TEST_F(TrunkConfigTest, ShowsTheControlsOfTheType)
{
    open({"10", "2", "3", "11", "1", "5", "7", "8", "9", "0"});
    const QStringList expected[] = {
        {"motorola_frame", "control_only_box", "plan_list"},
        {"motorola_frame", "plan_list", "preset_list", "block_box_0", "clear_map_button"},
        {"motorola_frame", "control_only_box"},
        {"motorola_frame", "control_only_box"},
        {"motorola_frame", "plan_list"},
        {"vhf_uhf_frame"},
        {"edacs_frame"},
        {"ltr_frame"},
        {},
        {}};
    for (int bank = 0; bank < numbanks; ++bank) {
        go_to(bank);
        EXPECT_EQ(in_view(), expected[bank]) << bank;
    }
}

TEST_F(TrunkConfigTest, OddTypeCodesShowAsUnknownUnderTheirOwnTab)
{
    open({"1", "12", "-1"});
    for (const int bank : {1, 2}) {
        go_to(bank);
        EXPECT_EQ(control<QComboBox>(*window, "type_list").currentText(), "Unknown");
    }
    choose(*window, "type_list", "LTR");
    // The choice goes to bank 2, the last one visited. Merely showing code 12 as Unknown does not
    // rewrite it.
    EXPECT_EQ(joined(programming.trunk_types, 3), "1,12,8");
}

TEST_F(TrunkConfigTest, NothingLeaksFromTheBankSeenBefore)
{
    programming.trunk_config[1][0][base_column] = "0460.0000";
    programming.trunk_settings[2][control_channel] = "5";
    open({"4", "0", "3", "3"});
    type_into(*window, "base_box_1", "4x50.5");
    go_to(1);
    choose(*window, "type_list", "Motorola Type 2 - UHF"); // by way of three types that have a fleet map
    go_to(2);
    go_to(3);
    click(*window, "close_button");

    EXPECT_EQ(base_config(0, 0), "0450.5000,012.50,380");
    // The fleet map types passed on the way use row 0 too, and must not overwrite the base kept
    // there.
    EXPECT_EQ(base_config(1, 0), "0460.0000,012.50,380");
    // Type 3 has just a check box for this setting, so 5 is stored as 1. Bank 3 had no value and
    // gets 0, not the state of bank 2.
    EXPECT_EQ(setting(2, control_channel), "1");
    EXPECT_EQ(setting(3, control_channel), "0");
}

TEST_F(TrunkConfigTest, EditsAreStoredBeforeTheTypeChangesGroup)
{
    open({"1"});
    choose(*window, "plan_list", "Plan 3");
    choose(*window, "type_list", "Unknown");
    // Unknown has no plan list, so the plan must be stored while the old type still applies.
    EXPECT_EQ(setting(0, control_channel), "3");
}

TEST_F(TrunkConfigTest, AnEditedPresetBecomesACustomMap)
{
    open({"2"});
    choose(*window, "preset_list", "Preset 8");
    EXPECT_FALSE(control(*window, "clear_map_button").isVisible());
    go_to(1);
    EXPECT_EQ(fleet_map(0), "1,1,2,2,3,3,4,4");
    EXPECT_EQ(setting(0, fleet_map_preset), "8");

    go_to(0);
    type_into(*window, "block_box_1", "7.");
    // The double click empties the block, and the dot typed above is filtered out.
    QTest::mouseDClick(&control(*window, "block_box_2"), Qt::LeftButton);
    // Stores the map, loads it and stores it again, which must not turn it back into a preset.
    for (const int bank : {1, 0, 1})
        go_to(bank);
    EXPECT_EQ(fleet_map(0), "1,7,,2,3,3,4,4");
    EXPECT_EQ(setting(0, fleet_map_preset), "0");
}

TEST_F(TrunkConfigTest, AllNeedsASelection)
{
    programming.trunk_settings[5][end_code] = "0";
    programming.trunk_settings[2][status_bit] = "0";
    open({"1", "6", "7", "9"});
    click(*window, "all_end_codes_button");
    EXPECT_EQ(setting(5, end_code), "0");
    choose(*window, "end_code_list", "Detect");
    click(*window, "all_end_codes_button");
    // End codes go to all banks, even one without a type, but the ID format below skips bank 3,
    // whose type is 9.
    EXPECT_EQ(setting(5, end_code), "1");

    go_to(1);
    click(*window, "all_id_formats_button");
    EXPECT_EQ(setting(2, status_bit), "0");
    choose(*window, "id_format_list", "Decimal");
    click(*window, "all_id_formats_button");
    EXPECT_EQ(setting(2, status_bit), "1");
    EXPECT_EQ(setting(3, status_bit), "");
}

TEST_F(TrunkConfigTest, ClearKeepsTheTypeAndTheLastSettings)
{
    programming.trunk_settings[0].fill("1");
    programming.trunk_config[0][2][7] = "x";
    open({"3"});
    click(*window, "clear_button");
    EXPECT_FALSE(control<QCheckBox>(*window, "control_only_box").isChecked());
    // Settings 0 to 7 are cleared; 8 to 10 keep their 1.
    EXPECT_EQ(joined(programming.trunk_settings[0], 11), ",,,,,,,,1,1,1");
    EXPECT_EQ(programming.trunk_config[0], TrunkConfig());
    EXPECT_EQ(programming.trunk_types[0], "3");
}

TEST_F(TrunkConfigTest, TheMemoryManagerGetsTheEditsAndItsResultShows)
{
    manage_banks = [this] {
        EXPECT_EQ(setting(0, status_bit), "1");
        programming.trunk_types[0] = "6";
    };
    open({"1"});
    click(*window, "status_bit_box");
    click(*window, "banks_button");
    EXPECT_EQ(in_view(), QStringList{"edacs_frame"});
    // The same setting that was a status bit for type 1 selects the ID format for type 6, so the 1
    // now reads as Decimal.
    EXPECT_EQ(control<QComboBox>(*window, "id_format_list").currentText(), "Decimal");
}

} // namespace
} // namespace qav::test
