/*
 * Checks how trunk types, talkgroup ids and trunk settings get from a simulated scanner into the
 * programming tables. A test fills the scanner's memory through system(), puts older cells into
 * the tables, may make a command fail or a stop arrive, and then reads. It compares the tables,
 * the messages and wire(), where bars separate the commands and the numbers between them are
 * pauses in milliseconds. The types are fetched while the link opens for a read, so they are there
 * before ids or settings are asked for. The last test calls the reply parsers directly.
 */
#include "../link_fixture.h"

#include "link/trunk/replies.h"

namespace qav::test {
namespace {

constexpr Selection ids = {.trunk_ids = true};
constexpr Selection bank_settings = {.trunk_settings = true};

struct TrunkRead : LinkTest {
    ScannerTrunkSystem& system(int bank) { return scanner.memory.banks.at(std::size_t(bank)).trunk; }

    /// Bank B is trunked in the scanner, and has older talkgroups in the table.
    void prepare_ids()
    {
        // Slot 99 gets seven digits to show that an id is cut to six, 123456. The other slots stay
        // empty, so a row that was read as empty differs from an untouched one, which still has
        // the id 1.
        system(1).type = "E2-800";
        system(1).talkgroups[0].id = "2047";
        system(1).talkgroups[99].id = "1234567";
        for (const int bank : {1, 2})
            programming.tg_table[bank].fill({"1", "old"});
    }
};

TEST_F(TrunkRead, TakesTheTypesOfTheBanksThatAnswerIntoTheTableOnlyForARead)
{
    const char* const texts[] = {"TYPE 1", "E2-CUS", "EDCS W", "LT", "", "A system of twenty c", "EDCS SCT"};
    for (int bank = 0; bank < std::ssize(texts); ++bank)
        system(bank).type = texts[bank];
    // The filling tells a kept cell from a read one. Bank C is silent, so its 3 in the expected
    // list is this value, while the empty answer of bank E does replace it. A text that has no
    // type number is stored as it is, cut to 16 characters.
    programming.trunk_types.fill("3");
    scanner.fail("TB C", Fault::silence);

    open(Direction::send);
    EXPECT_EQ(programming.trunk_types[0], "3");
    open(Direction::read);
    EXPECT_EQ(QStringList(programming.trunk_types.begin(), programming.trunk_types.begin() + 7),
              QStringList({"2", "10", "3", "8", "", "A system of twen", "9"}));
}

TEST_F(TrunkRead, WithoutTheTypesNoIdsAreReadOrLost)
{
    prepare_ids();
    const Programming before = programming;
    // With all banks chosen, one silent bank makes the whole read fail before a table cell
    // changes.
    scanner.fail("TB J", Fault::silence);
    EXPECT_FALSE(read(all_banks(ids)));
    EXPECT_THAT(scanner.received, HasText("TB J\rTB K\r"));
    EXPECT_EQ(messages.texts(), QStringList("Reading trunktype failed."));
    EXPECT_TRUE(programming == before);

    scanner.fail("TB A", Fault::silence);
    open(Direction::read);
    EXPECT_EQ(display.statuses.last(), "");

    scanner.recover();
    // With a single bank chosen, its unknown type is reported, but read() still returns true and
    // the old rows stay.
    scanner.fail("TB B", Fault::silence);
    EXPECT_TRUE(read(single_bank(1, ids)));
    EXPECT_THAT(messages.texts(), testing::ElementsAre(HasText("bank B is not known")));
    EXPECT_TRUE(programming.tg_table == before.tg_table);
}

TEST_F(TrunkRead, ReplacesABanksTalkgroupsOrMergesItsIds)
{
    for (const bool merge : {false, true}) {
        prepare_ids();
        scanner.latency = merge ? 0ms : 90ms;
        ASSERT_TRUE(read(single_bank(1, {.trunk_ids = true, .merge = merge})));
        // Without merge the whole row is replaced and the tag goes. With merge only the id is
        // written, even an empty one, as row 50 shows.
        const QString tag = merge ? "old" : "";
        EXPECT_EQ(programming.tg_table[1][0], Talkgroup({"2047", tag}));
        EXPECT_EQ(programming.tg_table[1][50], Talkgroup({"", tag}));
        EXPECT_EQ(programming.tg_table[1][99], Talkgroup({"123456", tag}));
        // A bank has 100 slots, so row 100 of the table belongs to none of them and has to
        // survive.
        EXPECT_EQ(programming.tg_table[1][100].tag, "old");
        EXPECT_EQ(programming.tg_table[2][0].tag, "old");
        EXPECT_TRUE(run_state.one_bank_read);
    }
    // The slot letter is row / 10 and the digit row % 10, so row 0 is A0 and row 99 is J9. The
    // wire checked here is that of the second, merging read.
    EXPECT_TRUE(wire().startsWith("TG A Q0|100|TG B A0|100|TG B A1|"));
    EXPECT_TRUE(wire().endsWith("TG B J9"));
}

TEST_F(TrunkRead, PassesOverBanksWithoutTalkgroups)
{
    // B and J have a type without talkgroups and get no request. D and E have no type at all: D is
    // passed over, and E gets the single request A0 before F follows.
    const char* const types[] = {"LT", "EDCS SCT", "LT", "", "", "LT", "LT", "LT", "LT", "EDCS SCT"};
    for (int bank = 0; bank < numbanks; ++bank)
        system(bank).type = types[bank];
    programming.tg_table[3].fill({"1", "old"});
    ASSERT_TRUE(read(all_banks(ids)));
    EXPECT_EQ(programming.tg_table[3][0], Talkgroup()); // asked nothing, as it has none
    EXPECT_THAT(wire(), HasText("TG A J9|100|TG C A0|"));
    EXPECT_THAT(wire(), HasText("TG C J9|100|TG E A0|100|TG F A0|"));
    EXPECT_TRUE(wire().endsWith("TG I J9"));
}

TEST_F(TrunkRead, WaitsForLateReplies)
{
    prepare_ids();
    system(1).end_code = true;
    open(Direction::read);
    // Set after open(), so that only the read itself meets replies that take 700 ms. The read goes
    // through the link that is already open.
    scanner.on_command = [&](const QString& command) { scanner.latency = command == "SI" ? 0ms : 700ms; };
    ASSERT_TRUE(link->read(single_bank(1, {.trunk_ids = true, .trunk_settings = true})));
    EXPECT_EQ(programming.tg_table[1][99].id, "123456");
    EXPECT_EQ(programming.trunk_settings[1][TrunkSetting::end_code], "1");
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(TrunkRead, AFailedIdReadSaysSoAndKeepsWhatItDidNotRead)
{
    const QString missing = "Trunk ID's that could not be read: %1";
    const QString crlf_message = "CRLF timeout _ check baudrate / comport settings.";
    // The fault starts at the command in from and lasts for those after it. J0 is row 90, so 90
    // rows are read and 10 are missing; C0 is row 20, which leaves 80. A failure at TG A Q0 comes
    // before the first slot and gives no count.
    const struct {
        Selection selection;
        QString from;
        Fault fault;
        QStringList messages;
        int rows_read;
    } cases[] = {
        {single_bank(1, ids), "TG A Q0", Fault::silence, {timeout_message}, 0},
        {single_bank(1, ids), "TG B A0", Fault::silence, {timeout_message, missing.arg(100)}, 0},
        {single_bank(1, ids), "TG B A0", Fault::refusal, {missing.arg(100)}, 0},
        {single_bank(1, ids), "TG B J0", Fault::refusal, {missing.arg(10)}, 90},
        {all_banks(ids), "TG B C0", Fault::vanish, {timeout_message, missing.arg(80)}, 20},
        {single_bank(1, ids), "TG B C0", Fault::no_cr, {crlf_message, missing.arg(80)}, 20},
    };
    for (const auto& [selection, from, fault, texts, rows_read] : cases) {
        prepare_ids();
        scanner.plug_into(*this);
        scanner.recover();
        scanner.fail_from(from, fault);
        // A refusal is still an answer, so the read goes on to its end and returns true; the other
        // faults break it off.
        EXPECT_EQ(read(selection), fault == Fault::refusal);
        EXPECT_EQ(messages.texts(), texts) << from;
        for (int row = 0; row < talkgroups_per_bank; ++row)
            ASSERT_EQ(programming.tg_table[1][row], row >= rows_read ? Talkgroup({"1", "old"})
                                                    : row == 0       ? Talkgroup({"2047"})
                                                                     : Talkgroup())
                << from << " row " << row;
        EXPECT_EQ(programming.tg_table[2][0], Talkgroup({"1", "old"})) << from;
    }
}

TEST_F(TrunkRead, AStoppedIdReadChangesNothing)
{
    prepare_ids();
    const auto before = programming.tg_table;
    // E5 is row 45. Unlike a failure, a stop also drops the rows that had already arrived.
    stop_after("TG B E5");
    EXPECT_FALSE(read(single_bank(1, ids)));
    EXPECT_TRUE(programming.tg_table == before);
}

TEST_F(TrunkRead, AsksEachTypeForItsOwnSettings)
{
    settings.com_baud = 4800;
    const std::pair<QString, QString> cases[] = {
        {"LT", ""},
        {"E2-CUS", ""},
        {"EDCS SCT", "|400|AF"},
        {"E2-900", "|400|TC D|400|BT|400|TD"},
        {"E2-VHF", "|400|BT|400|TD|400|BC D1|100|BC D2|100|BC D3"},
        {"TYPE 1",
         "|400|TC D|400|BT|400|TD|800|FB D 0|100|FB D 1|100|FB D 2|100|FB D 3|100|FB D 4|100|FB D 5|"
         "100|FB D 6|100|FB D 7"},
    };
    // The preset 3 expected at the end is worked out from these eight sizes, as the wire has no
    // request for a preset. TYPE 1 must stay the last case for that check.
    system(3).fleet_map = {4, 4, 4, 4, 4, 4, 12, 12};
    for (const auto& [type, requests] : cases) {
        system(3).type = type;
        ASSERT_TRUE(read(single_bank(3, bank_settings)));
        // MA151 selects the first channel of bank D: 3 * 50 + 1.
        EXPECT_EQ(wire(), "MA151|400|TBN D" + requests);
    }
    EXPECT_EQ(programming.trunk_settings[3][TrunkSetting::fleet_map_preset], "3");
}

TEST_F(TrunkRead, AFailedSettingsReadSaysSoAndKeepsTheCells)
{
    system(0).type = "E2-UHF";
    system(1).type = "TYPE 1";
    for (const int bank : {0, 1}) {
        programming.trunk_config[bank][0].fill("7");
        programming.trunk_settings[bank].fill("9");
    }
    const Programming before = programming;
    for (const Fault fault : {Fault::silence, Fault::refusal, Fault::no_cr, Fault::vanish}) {
        scanner.recover();
        scanner.fail_from("BT", fault);
        EXPECT_EQ(read(all_banks(bank_settings)), fault == Fault::refusal);
        // The 16 are 5 requests for bank A (BT, TD and three BC) and 11 for bank B (TC, BT, TD and
        // eight FB). MA and TBN do not count.
        EXPECT_EQ(messages.texts(),
                  QStringList(fault == Fault::refusal ? "Trunk settings that could not be read: 16"
                                                      : timeout_message));
        EXPECT_THAT(display.statuses, testing::Not(testing::Contains("Reading Trunk Settings Ok")));
        EXPECT_TRUE(programming.trunk_config == before.trunk_config);
        EXPECT_TRUE(programming.trunk_settings == before.trunk_settings);
    }
    scanner.recover();
    stop_after("BT");
    EXPECT_FALSE(read(all_banks(bank_settings)));
    EXPECT_TRUE(programming.trunk_config == before.trunk_config);
    EXPECT_TRUE(programming.trunk_settings == before.trunk_settings);
}

TEST(TrunkReplies, GiveNothingForAnItemThatIsNotWhole)
{
    EXPECT_EQ(parse_id("TG C B4 4001  \rTG C B5 1\r", 2, 14), "4001");
    // The literal is split because a hex escape takes in all hex digits that follow, and would
    // swallow the 1.
    EXPECT_FALSE(parse_id("TG C B4 40\xff"
                          "1\r",
                          2, 14));
    // The index counts from 0 but the reply from 1, so index 1 matches A2 and index 0 must not.
    // The step 0125 is in tenths of a kHz.
    EXPECT_EQ(parse_base_offset("BC A2 08510250 0125 381\r", 0, 1)->step, "012.5");
    EXPECT_FALSE(parse_base_offset("BC A2 08510250 0125 381\r", 0, 0));
    EXPECT_FALSE(parse_base_offset("BC A1 08510250 01\rBC A2 0", 0, 0));
    EXPECT_FALSE(parse_fleet_block("FB A 3 1\r", 0, 3));
    EXPECT_EQ(parse_control_channel("TCF A P2\r"), "2");
    EXPECT_FALSE(parse_control_channel("TCN A P\r"));
}

} // namespace
} // namespace qav::test
