/*
 * Checks what an import writes into one bank of the programming tables. Tests build a selection by
 * hand, and import() passes it to import_into_tables, which fills channels, trunk settings and
 * talkgroups that are then read through references into that bank. The last two tests call
 * prepare_import instead, which checks the selection and may tick rows. Table contents carry over
 * from one import to the next within a test, so loops either reset what they depend on or rely on
 * what is left.
 */
#include "directory/window/import/import_command.h"

#include "support/sandbox.h"

namespace qav::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Not bank 0, so an import that ignored options.bank would leave the expected values missing here.
constexpr int target = 2;

struct Import : SandboxTest {
    Import() { selection.options.bank = target; }

    void import() { import_into_tables(selection, programming, bandplan_a(), messages); }

    /// "1=0154.4300" for each channel that has a frequency, also outside the bank's fifty.
    QStringList used_channels() const
    {
        QStringList used;
        // Starts at slot 0 although channels are filled from 1, so a stray write there shows up
        // too.
        for (int number = 0; number < bank.size(); ++number)
            if (bank[number].in_use())
                used << QString("%1=%2").arg(number).arg(bank[number][Field::frequency]);
        return used;
    }

    ImportSelection selection;
    Bank& bank = programming.channels[target];
};

struct ConventionalImport : Import {
    ConventionalImport() { selection.browse_type = BrowseType::conventional; }

    // Imports a single row and gives back the channel it landed in. The row is taken by value
    // because its frequency and tick are filled in here.
    Channel imported(ListedFrequency row)
    {
        row.frequency = "154.43";
        row.checked = true;
        selection.frequencies = {row};
        // "Empty" makes channel 1 free again. Otherwise a second call would find it in use, put
        // the row elsewhere and return the old channel.
        bank[1][Field::frequency] = "Empty";
        import();
        return bank[1];
    }
};

TEST_F(ConventionalImport, FillsTheGapsWithWholeChannels)
{
    // Channel 2 is in use and stays. Channel 3 counts as free because its frequency is "Empty", so
    // the two ticked rows go to 1 and 3, and the unticked 155 takes up no place.
    bank[2][Field::frequency] = "0146.5200";
    bank[3] = Channel::blank("Empty", "1");
    selection.frequencies = {{.frequency = "154.43", .checked = true},
                             {.frequency = "155"},
                             {.frequency = "33.7", .alpha = "Fire", .checked = true}};
    import();

    EXPECT_THAT(used_channels(), ElementsAre("1=0154.4300", "2=0146.5200", "3=0033.7000"));
    Channel expected = Channel::blank("0033.7000");
    expected[Field::tag] = "Fire";
    expected[Field::mode] = "0"; // FM, as the plan has it
    expected[Field::step] = "7";
    expected[Field::comment] = "1"; // the user's note on the channel number
    // The whole channel is compared, so a stray value in a field not named above fails as well.
    EXPECT_TRUE(bank[3] == expected);
}

TEST_F(ConventionalImport, LeavesOutWhatDoesNotFit)
{
    // 401 to 460 for fifty places: the first fifty in list order are taken, up to 450, and the
    // other ten are dropped without a message.
    for (int n = 1; n <= 60; ++n)
        selection.frequencies.push_back({.frequency = QString::number(400 + n), .checked = true});
    import();
    EXPECT_EQ(used_channels().size(), 50);
    EXPECT_EQ(used_channels().last(), "50=0450.0000");
    EXPECT_THAT(messages.shown, IsEmpty());
}

TEST_F(ConventionalImport, KnowsTheScannersTones)
{
    // Both spellings of a digital code are known, "023 DPL" and "D754N". A NAC, carrier squelch, a
    // tone that is not in the list such as 67 without its decimal, and no tone at all leave the
    // cell empty.
    const std::pair<QString, QString> cases[] = {
        {"136.5 PL", "22"}, {"254.1 PL", "50"}, {"023 DPL", "51"}, {"D754N", "154"},
        {"023 NAC", ""},    {"CSQ", ""},        {"67 PL", ""},     {"", ""}};
    for (const auto& [tone, code] : cases)
        EXPECT_EQ(imported({.tone = tone})[Field::tone], code) << tone;
}

TEST_F(ConventionalImport, BuildsTagsByTheOptions)
{
    const QString long_text = "Fire Dispatch North Station";
    // Tags hold 16 characters. Spaces are removed only from a text that is too long: "Fire
    // Dispatch No" has exactly 16 and keeps them, while the 27 characters of long_text become
    // "FireDispatchNort". Entities are decoded before the cut, so "&amp;" counts as one character.
    const struct {
        ImportOptions options;
        QString description, alpha, tag;
    } cases[] = {
        {{}, long_text, "FD NORTH", "FD NORTH"},
        {{}, long_text, "", "FireDispatchNort"},
        {{.remove_spaces = false}, long_text, "", "Fire Dispatch No"},
        {{.use_alpha_tag = false}, "Fire Dispatch No", "FD", "Fire Dispatch No"},
        {{.upper_case = true}, "", "pd &amp; fd", "PD & FD"},
        {{.remove_spaces = false}, "County Police &amp; Fire", "", "County Police & "},
        {{}, "Fire\nOps", "", "FireOps"},
    };
    for (const auto& [options, description, alpha, tag] : cases) {
        selection.options = options;
        // Replacing the options as a whole loses the bank set by the constructor; without this
        // line the import would go to another bank.
        selection.options.bank = target;
        EXPECT_EQ(imported({.description = description, .alpha = alpha})[Field::tag], tag);
    }
}

struct TrunkImport : Import {
    TrunkImport() { selection.system.type = "Motorola"; }

    void tick(const QString& frequency, const QString& use, int lcn = 1)
    {
        selection.site_frequencies.push_back(
            {.frequency = frequency, .lcn = lcn, .use = use, .checked = true});
    }

    Talkgroups& talkgroups = programming.tg_table[target];
};

TEST_F(TrunkImport, ControlChannelsTakeFreeChannelsButAllFrequenciesOverwrite)
{
    tick("851", "");
    tick("852", "d");
    tick("853", "a");
    const QStringList all = {"1=0851.0000", "2=0852.0000", "3=0853.0000"};
    // "d" counts as primary and "a" as alternate control. With neither option on, or with a base
    // of 406 even when both are on, all three frequencies are written from channel 1 and replace
    // 0146.5200. Otherwise channel 1 is kept and the control channels start at 2.
    const struct {
        bool primary, alternate;
        QString base;
        QStringList channels;
    } cases[] = {
        {true, true, "", {"1=0146.5200", "2=0852.0000", "3=0853.0000"}},
        {true, false, "851.0125", {"1=0146.5200", "2=0852.0000"}},
        {false, true, "", {"1=0146.5200", "2=0853.0000"}},
        {false, false, "", all},
        {true, true, "406", all},
    };
    for (const auto& [primary, alternate, base, channels] : cases) {
        // Channels left by the case before would count as in use, and the control channels would
        // move past them.
        clear_bank(programming, target);
        bank[1][Field::frequency] = "0146.5200";
        bank[2][Field::tag] = "Old";
        selection.options.primary_control = primary;
        selection.options.alternate_control = alternate;
        selection.system.band_plan = {{base}};
        import();
        EXPECT_EQ(used_channels(), channels) << primary << alternate << base;
        // Three cells joined: an empty tag, trunk "1" and step "7". An "Old" left in the tag would
        // stand in front.
        EXPECT_EQ(bank[2][Field::tag] + bank[2][Field::trunk] + bank[2][Field::step], "17");
    }
}

TEST_F(TrunkImport, UsesAllFiftyChannelsAndNoMore)
{
    for (int n = 1; n <= 55; ++n)
        tick(QString::number(850 + n), "d");
    // The order matters: the run over all frequencies fills channels 1 to 50 with 851 to 900, so
    // the control-only run has no free place and may change nothing.
    for (const bool control_only : {false, true}) { // the second finds the bank full
        selection.options.primary_control = selection.options.alternate_control = control_only;
        import();
        EXPECT_EQ(used_channels().size(), 50);
        EXPECT_EQ(used_channels().last(), "50=0900.0000");
    }
}

TEST_F(TrunkImport, PutsEdacsFrequenciesAtTheirLogicalChannels)
{
    selection.system.type = "Edacs";
    bank[3][Field::step] = "4";
    // Only numbers from 1 to 50 name a channel of the bank, so 0, 60, -2 and 500 are dropped. The
    // frequency is 860 plus the number, which shows that each landed in its own place.
    for (const int lcn : {3, 0, 1, 60, -2, 500})
        tick(QString::number(860 + lcn), "", lcn);
    import();
    EXPECT_THAT(used_channels(), ElementsAre("1=0861.0000", "3=0863.0000"));
    EXPECT_EQ(bank[3][Field::step], ""); // as in an empty channel
}

TEST_F(TrunkImport, ChoosesTheTrunkType)
{
    const struct {
        QString type, flavor, base;
        bool rebanded;
        QString code;
    } cases[] = {
        {"Motorola", "Type II", "", false, "1"},         {"Motorola", "Type II", "851.0125", false, "1"},
        {"Motorola", "Type II", "", true, "10"},         {"Motorola", "Type I", "", true, "2"},
        {"Motorola", "Type IIi Hybrid", "", false, "2"}, {"Motorola", "Type I", "138.0", false, "5"},
        {"Motorola", "Type II", "406.125", true, "4"},   {"LTR", "Standard", "451.0", false, "8"},
        {"EDACS", "Standard", "451.0", false, "6"},      {"EDACS", "Narrowband", "", false, "7"},
        {"Project 25", "Phase I", "406", true, "1"},
    };
    for (const auto& [type, flavor, base, rebanded, code] : cases) {
        selection.system = {.type = type, .flavor = flavor, .band_plan = {{base}}};
        selection.sites = {{.rebanded = rebanded}};
        import();
        EXPECT_EQ(programming.trunk_types[target], code) << type << flavor << base;
    }
}

TEST_F(TrunkImport, SetsTheControlChannelSwitchAndKeepsTheFleetMap)
{
    const TrunkSettings& stored = programming.trunk_settings[target];
    // A value the import does not write here, so a setting it left alone can be told from one it
    // set.
    programming.trunk_settings[target].fill("5");
    programming.trunk_config[target][0].fill("4");
    // Two digits, the control channel switch first: "05" is a switch set to 0 beside an untouched
    // preset.
    const auto switch_and_preset = [&] {
        import();
        return stored[TrunkSetting::control_channel] + stored[TrunkSetting::fleet_map_preset];
    };
    EXPECT_EQ(switch_and_preset(), "05");
    selection.options.use_tag_filters = true;
    EXPECT_EQ(switch_and_preset(), "15");
    selection.options.use_tag_filters = false;
    selection.system.flavor = "Type I";
    EXPECT_EQ(switch_and_preset(), "10");
    EXPECT_EQ(std::ranges::count(programming.trunk_config[target][0], "4"), fleet_map_blocks);
}

TEST_F(TrunkImport, StoresBaseConfigurationsInTheTablesFormOrNotAtAll)
{
    programming.trunk_config[target][2].fill("old");
    // The first row is padded to the table's form, 12.5 becoming "012.50". In the second, a
    // carriage return, a step too large for that form and a quote leave all three cells empty
    // instead of cut or repaired.
    selection.system.band_plan = {{"406.1", "12.5", "380"}, {"410\rPM001", "2500", "38\"0"}};
    import();
    const auto row = [&](int index) {
        const TrunkConfigRow& cells = programming.trunk_config[target][index];
        return QStringList(cells.begin(), cells.begin() + 3);
    };
    EXPECT_THAT(row(0), ElementsAre("0406.1000", "012.50", "380"));
    EXPECT_THAT(row(1), ElementsAre("", "", ""));
    EXPECT_THAT(row(2), ElementsAre("", "", ""));
}

TEST_F(TrunkImport, FillsTheTenListsAndWarnsOnceOfMore)
{
    talkgroups[0].record = "1";
    talkgroups[101].id = "dummy";
    // Unticked and first in the list: it must not take the place of id 1.
    selection.talkgroups = {{.decimal = 999}};
    for (int n = 1; n <= 115; ++n)
        selection.talkgroups.push_back({.decimal = n, .checked = true});
    import();

    // The tenth id of a list sits in the row ending in 0, ahead of the other nine: id 10 is in row
    // 0, 11 in row 11 and 100 in row 90. Rows from 100 on are not touched, so "dummy" stays.
    for (const auto& [row, id] :
         {std::pair{1, "1"}, {0, "10"}, {11, "11"}, {90, "100"}, {100, ""}, {101, "dummy"}})
        EXPECT_EQ(talkgroups[row].id, id) << row;
    EXPECT_EQ(talkgroups[0].record, "1");
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("more than 100 trunk id's")));
}

TEST_F(TrunkImport, BuildsIdsAndTags)
{
    const QString long_text = "Fire Dispatch North Station";
    // Without a decimal id the subfleet is used, unless it holds a control character. LTR ids of
    // four or five digits are padded to six, 1101 to "001101", but 101 stays as it is. A
    // description standing in for a missing alpha tag keeps its spaces when cut; with alpha tags
    // off it loses them first.
    const struct {
        QString type;
        bool use_alpha_tag;
        ListedTalkgroup row;
        QString id, tag;
    } cases[] = {
        {"Motorola", true, {.decimal = 1616, .description = long_text, .alpha = "FD"}, "1616", "FD"},
        {"Motorola", true, {.description = long_text, .subfleet = "100-2"}, "100-2", "Fire Dispatch No"},
        {"Motorola",
         false,
         {.description = long_text, .alpha = "FD", .subfleet = "1\rPM001"},
         "",
         "FireDispatchNort"},
        {"LTR", true, {.decimal = 1101, .description = "&quot;A&quot; &amp; B"}, "001101", "A & B"},
        {"LTR", true, {.decimal = 12025}, "012025", ""},
        {"LTR", true, {.decimal = 101}, "101", ""},
    };
    // Copied, not bound by reference, because the cases are const and the row still has to be
    // ticked.
    for (auto [type, use_alpha_tag, row, id, tag] : cases) {
        selection.system.type = type;
        selection.options.use_alpha_tag = use_alpha_tag;
        row.checked = true;
        selection.talkgroups = {row};
        import();
        EXPECT_EQ(talkgroups[1].id, id);
        EXPECT_EQ(talkgroups[1].tag, tag);
    }
}

TEST_F(Import, NeedsASiteOrAFrequency)
{
    // Two sites, because an only site would be ticked by prepare_import itself and the call would
    // succeed.
    selection.sites.resize(2);
    EXPECT_FALSE(prepare_import(selection, messages));
    selection.browse_type = BrowseType::agencies;
    selection.frequencies.resize(1);
    EXPECT_FALSE(prepare_import(selection, messages));
    EXPECT_THAT(messages.texts(), ElementsAre("Please select at least one site.",
                                              "Please select at least one frequency for import."));
}

TEST_F(Import, TakesAnOnlySiteWholeAndWarnsOfSeveralWhereChannelNumbersClash)
{
    selection.sites.resize(1);
    selection.site_frequencies.resize(3);
    selection.talkgroups.resize(1);
    EXPECT_TRUE(prepare_import(selection, messages));
    // The frequencies of an only site are ticked along with it; its talkgroups are left to the
    // user.
    EXPECT_EQ(count_checked(selection.site_frequencies), 3);
    EXPECT_EQ(count_checked(selection.talkgroups), 0);

    selection.sites.push_back({.checked = true});
    // Only the second type warns, in lower case too, and the warning does not stop the import:
    // both calls return true.
    for (const char* type : {"Motorola", "ltr"}) {
        selection.system.type = type;
        EXPECT_TRUE(prepare_import(selection, messages));
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Edacs/LTR LCN warning");
}

} // namespace
} // namespace qav::test
