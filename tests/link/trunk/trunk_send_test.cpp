/*
 * Checks what a send of trunk data puts on the wire, what it holds back and how it reports
 * failures. A test fills the programming tables, sends through the fixture, and compares the
 * commands, the messages and the simulated scanner's memory. A value that the scanner could not
 * take is held back and named before it can become a command, while a command that went wrong is
 * counted and named by bank and slot. Sending also rewrites table cells into the form that was
 * sent. The round trip at the end sends, reads back and sends again to show that both directions
 * agree.
 */
#include "../link_fixture.h"

#include "support/full_table.h"

namespace qav::test {
namespace {

constexpr Selection ids = {.trunk_ids = true};
constexpr Selection bank_settings = {.trunk_settings = true};
constexpr Selection trunk_data = {.trunk_ids = true, .trunk_settings = true};

// The count is of commands and the list is of items, so the two can differ: a talkgroup whose two
// commands both fail gives 2 but is named once.
QStringList failures(int count, const QString& items)
{
    return {QString("Trunk commands that were refused, not answered or could not be sent: %1 (%2)")
                .arg(count)
                .arg(items)};
}

QStringList held_back(const QString& items)
{
    return {"Not sent as in the file, the scanner has no such value: " + items};
}

struct TrunkSend : LinkTest {
    // With both off, empty slots cause no commands, which keeps the expected wires short. Tests
    // that need one of them switch it on again.
    TrunkSend() { settings.cfg_synctagst = settings.cfg_delid = 0; }

    // Copies without a bounds check, so cells must not be longer than the row. Columns after the
    // given cells keep what they held.
    void set_row(int bank, int row, const QStringList& cells)
    {
        std::ranges::copy(cells, programming.trunk_config[bank][row].begin());
    }

    void set_settings(int bank, const QStringList& fields)
    {
        std::ranges::copy(fields, programming.trunk_settings[bank].begin());
    }
};

TEST_F(TrunkSend, SendsEachTypeWithItsOwnSettings)
{
    // The number in the table is not the one in the TR command: 1 goes out as 2, 2 as 1, 8 as 9
    // and 9 as 8. In the last case a 13 in block 0 is sent once for blocks 0 to 3, a 12 in block 6
    // once for 6 and 7, and the 4 is padded to 04.
    const std::pair<QString, QString> cases[] = {
        {"1", "TR B 2|TBNB|100|BTN|TDF|100|TCN B P1"},
        {"3", "TR B 3|TBNB|100|BTN|TDF|100|TCN B"},
        {"6", "TR B 6|TBNB|100|AFN"},
        {"8", "TR B 9|TBNB"},
        {"9", "TR B 8|TBNB|100|AFN"},
        {"11",
         "TR B 1|100|CP B B 1 08510250 08540000 0250 0440 +|100|CP B B 2 08510125 08689875 0250 0000 +|TBNB"},
        {"2", "TR B 1|TBNB|100|FB B 0 13|400|FB B 4 04|100|FB B 5 04|100|FB B 6 12|300|KEY00|BTN|TDF|100|TCN "
              "B P1"},
    };
    // The same three fields serve all cases: the first gives P1, the second BTN or AFN, the third
    // TDF. A type sends only those that it has.
    set_settings(1, {"1", "1", "0"});
    set_row(1, 0, {"13", "13", "13", "13", "4", "04", "12", "12"});
    for (const auto& [type, commands] : cases) {
        programming.trunk_types[1] = type;
        ASSERT_TRUE(send(all_banks(bank_settings)));
        // Only bank B has a type in the table, so the other banks add nothing although all are
        // chosen.
        EXPECT_EQ(wire(), "MA051|100|TBN B|100|" + commands);
        EXPECT_EQ(messages.texts(), QStringList());
    }
}

TEST_F(TrunkSend, BuildsBasesFromTheirValuesAndNoStockBaseFollows)
{
    programming.trunk_types[0] = "5";
    // The base goes out in units of 100 Hz with eight digits, 142.25 as 01422500, and the step in
    // tenths of a kHz, 012.50 as 0125. The empty row between the two is sent as zeros, and its
    // cell then reads 0000.0000.
    set_row(0, 0, {"142.25", "012.50", "0400"});
    set_row(0, 2, {"0150.0000", "12.5", "380"});
    ASSERT_TRUE(send(single_bank(0, trunk_data)));
    EXPECT_EQ(wire(), "MA001|100|TBN A|100|TR A 5 01422500 0125 400 1|100|TR A 5 00000000 0000 000 2|100|"
                      "TR A 5 01500000 0125 380 3|TBNA|100|MA001|300|TG A A0");
    EXPECT_EQ(programming.trunk_config[0][1][base_column], "0000.0000");
}

TEST_F(TrunkSend, SendsOnlyBaseOffsetConfigurationsWithValuesThatThePanelWouldStore)
{
    // The cases lie just outside what is accepted: 379 where 380 passes, 0405.9 where 406.1
    // passes, 380.5 because the offset is a whole number. Steps of 000.05 and 0.099 are less than
    // one tenth of a kHz and would go out as 0000.
    const std::tuple<QString, QStringList, QString> cases[] = {
        {"4", {"1 2;4", "012.5", "380"}, "base 1 2;4"},
        {"4", {"0406.25N", "012.5", "120508"}, "base 0406.25N"},
        {"4", {"0406.25", "012.5", "120508"}, "offset 120508"},
        {"4", {"0406.25", "012.5", "379"}, "offset 379"},
        {"4", {"0406.25", "012.5", "380.5"}, "offset 380.5"},
        {"4", {"0405.9", "012.5", "380"}, "base 0405.9"},
        {"5", {"0174.0001", "012.5", "380"}, "base 0174.0001"},
        {"5", {"0150", "0", "380"}, "step 0"},
        {"5", {"0150", "100.1", "380"}, "step 100.1"},
        {"5", {"0150", "-12.5", "380"}, "step -12.5"},
        {"4", {"0406.1000", "000.05", "380"}, "step 000.05"}, // the command carries tenths of a kHz
        {"5", {"0150", "0.099", "380"}, "step 0.099"},
    };
    for (const auto& [type, cells, held] : cases) {
        const QString base = type == "4" ? "406.1" : "150.1";
        programming.trunk_types[0] = type;
        set_row(0, 1, cells);
        // This row is set anew in each round because sending rewrites its base. Its step of 006.25
        // is 62.5 tenths and goes out cut to 0062.
        set_row(0, 2, {base, "006.25", "758"});
        ASSERT_TRUE(send(single_bank(0, bank_settings)));
        // Configuration 2 is left out, but 1 and 3 still go, so one bad row does not block the
        // others.
        EXPECT_EQ(scanner.commands().filter("TR "),
                  QStringList({"TR A " + type + " 00000000 0000 000 1",
                               "TR A " + type + " 0" + QString(base).remove(u'.') + "000 0062 758 3"}))
            << held;
        EXPECT_EQ(messages.texts(), held_back("A base config 2 " + held));
        EXPECT_EQ(programming.trunk_config[0][1][base_column], cells[0]); // only what is sent is rewritten
        EXPECT_EQ(programming.trunk_config[0][2][base_column], "0" + base + "000");
    }
}

TEST_F(TrunkSend, LeavesTheScannersTypeAndSaysSoWhenNoBaseOffsetConfigurationCanGo)
{
    programming.trunk_types[1] = "4";
    set_row(1, 0, {"0406.1000", "000.05", "380"});
    set_row(1, 1, {"0406.1000", "012.5", "380.5"});
    set_row(1, 2, {"0406.1000", "012.5", "999"});
    const QString type_before = scanner.memory.bank(u"B").trunk.type;
    // One link serves both sends below. If it took the type as set after the first, the second
    // would leave out its TR command.
    ScannerLink& link = open(Direction::send);
    ASSERT_TRUE(link.send(single_bank(1, bank_settings)));
    EXPECT_EQ(scanner.commands().filter("TR "), QStringList());
    EXPECT_EQ(scanner.memory.bank(u"B").trunk.type, type_before);
    // With all three rows held back there is no TR command to carry the type, so the type is
    // reported as well.
    EXPECT_EQ(messages.texts(), held_back("B base config 1 step 000.05, B base config 2 offset 380.5, "
                                          "B base config 3 offset 999, B trunk type 4"));

    // A trunked channel of the bank then needs the type, which the scanner does not have.
    programming.channel(51) = Channel::blank("0460.1250", "0");
    programming.channel(51)[Field::trunk] = "1";
    ASSERT_TRUE(link.send(channels(51, 51)));
    // Base 0416.0000 and offset 381 are in none of the three rows, so the values held back above
    // do not slip in here.
    EXPECT_EQ(scanner.commands().filter("TR "), QStringList("TR B 4 04160000 0125 381"));
}

TEST_F(TrunkSend, NamesARefusedFleetMapBlockOrTalkgroupByBankAndSlot)
{
    programming.trunk_types[1] = "2";
    set_row(1, 0, {"04", "04", "04", "04", "04", "04", "12", "12"});
    // Rows 10 and 13 are slots B0 and B3. They share an id, so only the slot in the message can
    // tell which one was refused.
    programming.tg_table[1][10].id = programming.tg_table[1][13].id = "200-12";
    scanner.fail("FB B 6", Fault::refusal);
    scanner.fail("TG B B3", Fault::refusal);
    ASSERT_TRUE(send(single_bank(1, trunk_data)));
    EXPECT_EQ(messages.texts(), failures(2, "B fleet map block 6, B B-3"));
}

TEST_F(TrunkSend, WritesTalkgroupsAndDeletesEmptySlots)
{
    settings.cfg_delid = 1;
    programming.trunk_types[2] = "6";
    // Trailing dashes are trimmed to the shortest form: 01---- becomes 01- and 01-02- becomes
    // 01-02. An id of dashes only is sent as 0, like an empty slot, since cfg_delid is on.
    programming.tg_table[2][1] = {.id = "01----", .beep_alert = "1"};
    programming.tg_table[2][2] = {.id = "------"};
    programming.tg_table[2][3] = {.id = "01-02-"};
    // The silent command costs a wait of 2000 ms, yet the BAF of the same slot and the slots after
    // it are still sent.
    scanner.fail("TG C A3 ", Fault::silence);
    ASSERT_TRUE(send(single_bank(2, ids)));
    EXPECT_TRUE(wire().startsWith("MA001|300|TR C 6|TG C A0|100|TG C A0 0|100|TG C A1 01-|BAN I C A1|100|"
                                  "TG C A2 0|100|TG C A3 01-02|2000|BAF I C A3|100|TG C A4 0|"));
    EXPECT_EQ(programming.tg_table[2][1].id, "01-");
    // Only the slots with an id are logged. The first number is bank * 100 + row, so 201 is bank
    // C, row 1, and the number after the id is its length, 3 for 01-.
    EXPECT_EQ(contents("TRUNCK.TXT"),
              " 201 \r\n 0 \r\nTG C A1 01-  3 \r\nOK\r\nDATA id:  OK\r\r\nBAN I C A1\r\n"
              " 203 \r\n 0 \r\nTG C A3 01-02  5 \r\ntimeout\r\nDATA id:  \r\nBAF I C A3\r\n");
    EXPECT_EQ(messages.texts(), failures(1, "C A-3"));
}

TEST_F(TrunkSend, WalksTheMenuForARecordFlag)
{
    settings.cfg_textra = settings.cfg_option10 = 1;
    programming.tg_table[9][90] = {.id = "16", .record = "1"};
    ASSERT_TRUE(send(single_bank(9, ids)));
    // The flag is set by key presses, so their order matters: a lost or swapped key would lead
    // elsewhere in the menu. Splitting at the 100 ms pause checks the pauses too, as another one
    // would leave two commands in one piece.
    EXPECT_EQ(
        wire().section("A0|100|", 1).split("|100|"),
        QStringList({"TG J J0 16", "BAF I J J0", "KEY09", "KEY11", "KEY02 2", "KEY02 2", "KEY02 0", "KEY02 3",
                     "KEY02 0", "KEY03", "KEY02 0", "KEY04", "KEY02 3", "KEY02 1", "KEY09"}));
    EXPECT_TRUE(scanner.memory.bank(u"J").trunk.talkgroups[90].record);
}

TEST_F(TrunkSend, AsksBeforeClearingWhatASingleBankReadLeftOut)
{
    // After a single bank was read, the empty rows of the other banks do not mean empty slots in
    // the scanner. With cfg_delid on they would be sent as deletions, hence the question. With it
    // off nothing is cleared and the send goes ahead.
    settings.cfg_delid = 1;
    run_state.one_bank_read = true;
    messages.answers = {Answer::no};
    EXPECT_FALSE(send(all_banks(ids)));
    EXPECT_THAT(messages.texts(),
                testing::ElementsAre(HasText("\rAll remaining trunk id's will be cleared!\r")));
    EXPECT_EQ(wire(), "");

    settings.cfg_delid = 0;
    EXPECT_TRUE(send(all_banks(ids)));
}

TEST_F(TrunkSend, HoldsBackAndNamesTextThatCouldBeAnotherCommand)
{
    // A carriage return ends a command, so a cell such as 1\rAC would reach the scanner as a
    // command and the start of a second one. Blanks and semicolons, letters outside ASCII and
    // overlong text are held back as well.
    programming.trunk_types[0] = "4";
    set_row(0, 0, {"406", "1\rAC", "380"});
    programming.trunk_types[1] = "2";
    set_row(1, 0, {"1\rAC", "1 2", "15", "1", "1", "1", "1", "1"});
    programming.tg_table[0][1].id = "1\rAC";
    programming.tg_table[0][2].id = "1é";
    programming.tg_table[0][3].id = "12 AC";
    programming.tg_table[0][4].id = QString(200'000, u'1');
    programming.tg_table[1][5].id = "1-2;AC";
    ASSERT_TRUE(send(all_banks(trunk_data)));
    EXPECT_FALSE(scanner.received.contains("AC"));
    // The slots must not appear at all, so a held back id does not turn into a deletion either.
    for (const char* slot : {"FB B 1", "FB B 2", "A A2", "A A3", "A A4", "B A5"})
        EXPECT_FALSE(scanner.received.contains(slot)) << slot;
    // In the message the carriage return is shown as a blank and the long id is cut, so that a
    // cell cannot break up or flood the text.
    EXPECT_EQ(messages.texts(),
              held_back("A base config 1 step 1 AC, B fleet map block 0 1 AC, B fleet map block 1 1 2, "
                        "B fleet map block 2 15, A A-1 ID 1 AC, A A-2 ID 1é, "
                        "A A-3 ID 12 AC, A A-4 ID 1111111111111111111…, B A-5 ID 1-2;AC"));
}

TEST_F(TrunkSend, AnIdReadWithInnerBlanksDoesNotGoBackWithMoreArguments)
{
    programming.trunk_types[0] = "1";
    scanner.memory.bank(u"A").trunk.type = "E2-800";
    scanner.memory.bank(u"A").trunk.talkgroups[2].id = "16";
    // Reading keeps such an id as it is, but sent back it would be split into several arguments.
    scanner.memory.bank(u"A").trunk.talkgroups[3].id = "1 2;34";
    ASSERT_TRUE(read(single_bank(0, ids)));
    ASSERT_EQ(programming.tg_table[0][3].id, "1 2;34");

    ASSERT_TRUE(send(single_bank(0, ids)));
    EXPECT_THAT(scanner.commands(), testing::Contains("TG A A2 16"));
    EXPECT_THAT(scanner.commands(), testing::Not(testing::Contains(HasText("A A3"))));
    EXPECT_EQ(messages.texts(), held_back("A A-3 ID 1 2;34"));
}

TEST_F(TrunkSend, CountsFailuresButNotHarmlessRefusalsOrSlowReplies)
{
    programming.trunk_types[0] = "1";
    set_settings(0, {"0", "0", "0"});
    programming.tg_table[0][1].id = "16";
    // Refusals of TBN and of the bare TG A A0 do no harm and are not counted, nor is a reply that
    // comes in pieces. In the last case the link is lost at TG A A1, so this command and the BAF
    // after it both count for one slot.
    const std::tuple<QString, Fault, QStringList> cases[] = {
        {"TBN", Fault::refusal, {}},
        {"TG A A0", Fault::refusal, {}},
        {"TD", Fault::split, {}},
        {"TR", Fault::refusal, failures(1, "A trunk settings")},
        {"TD", Fault::silence, failures(1, "A trunk settings")},
        {"TG A A1", Fault::refusal, failures(1, "A A-1")},
        {"BAF", Fault::silence, failures(1, "A A-1")},
        {"TG A A1", Fault::vanish, failures(2, "A A-1")},
    };
    // A reply after 150 ms is later than the usual 100 ms pause, but must not be taken for a
    // missing one.
    scanner.on_command = [&](const QString& command) { scanner.latency = command == "BTF" ? 150ms : 0ms; };
    for (const auto& [command, fault, expected] : cases) {
        scanner.recover();
        scanner.fail(command, fault);
        EXPECT_TRUE(send(single_bank(0, trunk_data)));
        EXPECT_EQ(messages.texts(), expected) << command;
    }
}

TEST_F(TrunkSend, StopLetsTheBankOrTheTalkgroupBeFinishedButClosingDoesNot)
{
    settings.cfg_synctagst = settings.cfg_textra = 1;
    programming.trunk_types[3] = programming.trunk_types[9] = "10";
    programming.tg_table[0][1].id = programming.tg_table[0][2].id = "16";
    // A stop inside a bank's settings lets that bank be completed, up to its TBN. A stop in the
    // middle of the key presses lets the menu walk reach its last KEY09, so the scanner is not
    // left inside the menu.
    const std::pair<QString, QString> cases[] = {
        {"TR D 2", "0000 +|TBND"},
        {"MA451", "0000 +|TBNJ"},
        {"KEY11", "KEY04|100|KEY02 3|100|KEY02 2|100|KEY09"},
    };
    for (const auto& [command, end] : cases) {
        stop_after(command);
        EXPECT_FALSE(send(all_banks(trunk_data)));
        EXPECT_TRUE(wire().endsWith(end)) << wire();
        EXPECT_EQ(messages.texts(), QStringList());
    }
    // Slot 1 was being written when the last stop came, and slot 2 has the same id in the table,
    // so its empty memory shows that no further talkgroup was begun.
    EXPECT_EQ(scanner.memory.bank(u"A").trunk.talkgroups[2].id, "");

    open(Direction::send);
    // The close comes 10 ms after the stop, while the bank would still be completed. It has to
    // win: nothing follows MA151, and the port is released.
    clock.after(650ms, [&] { link->stop(); });
    clock.after(660ms, [&] { link->close(); });
    EXPECT_FALSE(link->send(all_banks(trunk_data)));
    EXPECT_EQ(wire(), "MA151");
    EXPECT_FALSE(scanner.port_open);
}

/// Ten banks hold ten of the eleven types.
struct TrunkRoundTrip : TrunkSend, testing::WithParamInterface<int> {
    TrunkRoundTrip()
    {
        settings.cfg_delid = 1;
        programming.tg_table = full_table().tg_table;
        for (int bank = 0; bank < numbanks; ++bank) {
            const auto type = TrunkType(GetParam() + bank);
            programming.trunk_types[bank] = trunk_type_code(type);
            // This type has no talkgroups, so ids left in the table would not come back and the
            // comparison would fail.
            if (type == TrunkType::edacs_sct)
                programming.tg_table[bank] = {};
            // Relies on the order of the enum, in which the types up to motorola_900 take these
            // fields.
            if (type <= TrunkType::motorola_900)
                set_settings(bank, {type == TrunkType::motorola_900 ? "1" : "3", "1", "0"});
            if (type == TrunkType::motorola_type1) {
                set_row(bank, 0, {"03", "10", "04", "04", "12", "12", "12", "12"});
                // A read works the preset out from the block sizes, so the table must already hold
                // the number that belongs to this row.
                programming.trunk_settings[bank][TrunkSetting::fleet_map_preset] = "6";
            }
            if (trunk_group(type) == TrunkGroup::edacs)
                set_settings(bank, {"", QString::number(bank % 2)});
            if (trunk_group(type) == TrunkGroup::vhf_uhf) {
                set_settings(bank, {"", "0", "1"});
                const int megahertz = type == TrunkType::motorola_vhf ? 110 : 400;
                for (int row = 0; row < 3; ++row)
                    set_row(bank, row,
                            {QString("0%1.2500").arg(megahertz + bank * 10 + row), "025.0", "380"});
            }
        }
    }
};

TEST_P(TrunkRoundTrip, AllComesBackAndSendingItAgainChangesNothing)
{
    const Programming sent = programming;
    constexpr Selection everything = {.frequencies = true, .trunk_ids = true, .trunk_settings = true};
    ASSERT_TRUE(send(all_banks(everything)));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(scanner.memory.banks[0].trunk.talkgroups[2].beep_alert);

    // Emptied first, so that what matches afterwards can only have come from the scanner.
    programming = {};
    ASSERT_TRUE(read(all_banks(everything)));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(programming.trunk_types == sent.trunk_types);
    EXPECT_TRUE(programming.trunk_settings == sent.trunk_settings);
    EXPECT_TRUE(programming.trunk_config == sent.trunk_config);
    for (int bank = 0; bank < numbanks; ++bank)
        for (int row = 0; row < talkgroups_per_bank; ++row)
            ASSERT_EQ(programming.tg_table[bank][row].id, sent.tg_table[bank][row].id)
                << bank << " row " << row;

    // Beep alerts cannot be read, so a Send of what was read switches them off.
    ScannerMemory expected = scanner.memory;
    for (ScannerBank& bank : expected.banks)
        for (ScannerTalkgroup& talkgroup : bank.trunk.talkgroups)
            talkgroup.beep_alert = false;
    ASSERT_TRUE(send(all_banks(everything)));
    EXPECT_TRUE(scanner.memory == expected);
}

// Starting at 1 gives types 1 to 10 and starting at 2 gives 2 to 11, so the two runs together
// cover all eleven.
INSTANTIATE_TEST_SUITE_P(FromType, TrunkRoundTrip, testing::Values(1, 2));

} // namespace
} // namespace qav::test
