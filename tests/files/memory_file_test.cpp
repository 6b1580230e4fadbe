/*
 * Writes the programming table as a memory file, reads it back, and reads files that were altered,
 * cut off or never of this kind. Most tests edit the lines of a full table and pass them to
 * read(), which writes in.mem, loads it into the shared table and returns the error text, empty on
 * success. The format goes by line position, so the tests often look at the last priority channel:
 * it is right only if no earlier line was shifted.
 */
#include "files/memory_file.h"
#include "support/full_table.h"
#include "support/sandbox.h"

#include <QDir>

#include <random>

namespace qav {

struct MemoryFile : test::SandboxTest {
    /// Reads `lines` and gives the error's message, if any.
    QString read(const QByteArray& line_end = "\r\n")
    {
        // The lines are joined first and the line ends exchanged afterwards, so that one set of
        // lines serves both kinds of file.
        return read_bytes(lines.join('\n').toLatin1().replace("\n", line_end) + line_end);
    }

    QString read_bytes(const QByteArray& bytes)
    {
        const auto status = read_memfile(write("in.mem", bytes), programming);
        return status ? QString() : status.error().message();
    }

    QStringList lines = memfile_lines(test::full_table(), true);
};

TEST_F(MemoryFile, HasItsExactLayout)
{
    Channel& channel = programming.channels[1][1];
    for (int field = 0; field <= int(Field::comment); ++field)
        channel[Field(field)] = QString::number(field);
    // Both characters must fit into one byte each. The euro sign is not in Latin-1 and is written
    // as 80, its place in Windows-1252.
    channel[Field::tag] = "é€";
    programming.channels[edge_bank][9] = channel;
    programming.tg_table[9][99] = {"16", "Fire", "1", "0", "x"};
    programming.trunk_settings[0][TrunkSetting::emergency_alert] = "1";
    programming.trunk_types[3] = "10";
    programming.trunk_config[9][2][7] = "4";
    programming.search_ranges[0] = {"a", "b", "c", "d", "e"};
    programming.scan_banks_on[0] = programming.search_banks_on[9] = 1;
    ASSERT_TRUE(save_memfile(path("out.mem"), programming, true));

    const QByteArray bytes = contents("out.mem");
    const QByteArrayList written = bytes.split('\n');
    ASSERT_EQ(bytes.count("\r\n"), 2107);
    EXPECT_TRUE(written[0].startsWith("QAV250 MEM V1.01 - "));
    EXPECT_THAT(written[0], testing::Not(testing::AnyOf(HasText(","), HasText("\""), HasText("780"))));

    const auto empty = [](int count) { return QByteArray(",\"\"").repeated(count); };
    const std::pair<int, QByteArray> expected[] = {
        {2, "1" + empty(13)},
        {102, "101,\"1\",\"\xE9\x80\","
              R"("3","4","5","6","7","8","9","10","11","12","13")"},
        {1002, " "},
        {1003, "#$BT0 Bank: 1"},
        {1014, "#$BT11 Search"},
        {1024, "SR9 ,\"1\",\"\xE9\x80\","
               R"("3","4","5")"},
        {1025, "TD0 " + empty(5)},
        {2024, R"(TD999 ,"16","Fire","1","0","x")"},
        {2035, "TSI0 " + empty(9) + ",\"1\""},
        {2048, "#$TT3 10"},
        {2084, "#$TBS9" + empty(7) + ",\"4\""},
        {2085, R"(#$SD0,"a","b","c","d","e")" + empty(5)},
        {2095, R"(#$LKM,"1","0","0","0","0","0","0","0","0","0")"},
        {2096, R"(#$LKS,"0","0","0","0","0","0","0","0","0","1")"},
        {2097, "FIPS" + empty(16)},
        {2107, "PRCH9 901"},
    };
    for (const auto& [number, line] : expected)
        EXPECT_EQ(written[number - 1], line + '\r') << number;
    EXPECT_TRUE(written[2024].startsWith(R"(TID0 ,"Bank 1 List 1","Bank 1 List 2",)"));
}

TEST_F(MemoryFile, GivesBackAllThatWasSavedWhateverTheLineEnds)
{
    Programming expected = test::full_table();
    // Channel 0 of a bank is not saved, so it comes back blank whatever it held.
    for (int bank = 0; bank < numbanks; ++bank)
        expected.channels[bank][0] = Channel::blank("0");
    for (const QByteArray line_end : {"\r\n", "\n"}) {
        programming = {};
        EXPECT_EQ(read(line_end), "");
        EXPECT_TRUE(same_saved_data(programming, expected));
    }
}

TEST_F(MemoryFile, IsNotShiftedByQuotesOrLineBreaksInValues)
{
    programming = test::full_table();
    // Quotes and line breaks are turned into spaces when the lines are made, one for one, or a
    // value could end early or split its line. The comma can stay because the values are quoted.
    programming.channel(1)[Field::tag] = "a\",\"b\r\nc";
    programming.bank_names[0] = "x\ny";
    lines = memfile_lines(programming, true);
    programming = {};
    EXPECT_EQ(read(), "");
    EXPECT_EQ(programming.channel(1)[Field::tag], "a , b  c");
    EXPECT_EQ(programming.bank_names[0], "x y");
    EXPECT_EQ(programming.prio_channels[9], 457);
}

TEST_F(MemoryFile, KeepsOfEachValueNoMoreThanItsFieldHolds)
{
    // The text has 50 characters, more than the longest limit of 40, so that each of the fields
    // below has to be cut.
    const QString long_text = QString("0123456789").repeated(5);
    programming = test::full_table();
    Channel& channel = programming.channel(1);
    for (int field = int(Field::frequency); field <= int(Field::comment); ++field)
        channel[Field(field)] = long_text;
    programming.bank_names[0] = long_text;
    programming.tg_table[0][0] = {long_text, long_text, long_text, long_text, long_text};
    programming.scanlist_names[0][0] = programming.trunk_settings[0][TrunkSetting::control_channel] =
        programming.trunk_config[0][0][0] = programming.fips_codes[0] = long_text;
    programming.search_ranges[0] = {long_text, long_text, long_text, long_text, long_text};
    lines = memfile_lines(programming, true);
    programming = {};
    EXPECT_EQ(read(), "");

    const Channel& read_channel = programming.channel(1);
    const Talkgroup& talkgroup = programming.tg_table[0][0];
    const SearchRange& range = programming.search_ranges[0];
    const std::pair<QString, int> cases[] = {
        {read_channel[Field::frequency], 15},
        {read_channel[Field::tag], 16},
        {read_channel[Field::tone], 4},
        {read_channel[Field::step], 4},
        {read_channel[Field::comment], 40},
        {programming.bank_names[0], 16},
        {talkgroup.id, 8},
        {talkgroup.tag, 16},
        {talkgroup.record, 4},
        {talkgroup.spare, 4},
        {programming.scanlist_names[0][0], 16},
        {programming.trunk_settings[0][TrunkSetting::control_channel], 4},
        {programming.trunk_config[0][0][0], 15},
        {range.start, 15},
        {range.mode, 4},
        {range.tag, 16},
        {programming.fips_codes[0], 6},
    };
    // The values are all beginnings of the same text, so the index is printed to tell which one
    // failed.
    for (int index = 0; const auto& [value, length] : cases)
        EXPECT_EQ(value, long_text.first(length)) << index++;
    EXPECT_EQ(programming.channel(2)[Field::tag], " Café, no. 2");
    EXPECT_EQ(programming.prio_channels[9], 457);
}

TEST_F(MemoryFile, ThatIsTooLargeIsRefusedUnread)
{
    // The front part is a valid file, so an unchanged table shows that the size is checked before
    // any line is used.
    const QByteArray too_large = lines.join("\r\n").toLatin1() + QByteArray(64 << 20, ' ');
    EXPECT_EQ(read_bytes(too_large), QDir::toNativeSeparators(path("in.mem")) + ": The file is too large");
    EXPECT_TRUE(programming == Programming());
}

TEST_F(MemoryFile, CanLeaveOutTheBankNames)
{
    lines = memfile_lines(programming, false);
    EXPECT_EQ(read(), "");
    EXPECT_THAT(std::vector(programming.bank_names.begin(), programming.bank_names.end()),
                testing::Each("None"));
}

TEST_F(MemoryFile, OfVersion1LeavesFipsCodesAndPriorityChannels)
{
    lines = lines.first(2096);
    lines[0] = "QAV250 MEM V1.00";
    EXPECT_EQ(read(), "");
    EXPECT_EQ(programming.search_banks_on[9], 1);
    EXPECT_EQ(programming.fips_codes[0], "");
    EXPECT_EQ(programming.prio_channels[9], 901);
}

TEST_F(MemoryFile, PassesOverLinesWithoutTheirTag)
{
    // A line counts only if its tag is whole. For bank names the space belongs to the tag: without
    // it the old name stays, with it an empty name is read. A trunk type without a value becomes
    // 0. Halves are rounded to the even number, so 1.5 and 2.5 both give 2 and the sum is 4. PRCH
    // without its index is passed over.
    lines[1005] = "#$BT3";
    lines[1006] = "#$BT4 ";
    lines[2044] = "TT0 7";
    lines[2045] = "#$TT1";
    lines[2094] = "#$LKM,1.5,2.5,0,0,0,0,0,0,0,0";
    lines[2101] = "PRCH 17";
    EXPECT_EQ(read(), "");
    EXPECT_EQ(programming.bank_names[3], "Bank: 4");
    EXPECT_EQ(programming.bank_names[4], "");
    EXPECT_EQ(programming.trunk_types[0], "");
    EXPECT_EQ(programming.trunk_types[1], "0");
    EXPECT_EQ(programming.scan_banks_on[0] + programming.scan_banks_on[1], 4);
    EXPECT_EQ(programming.prio_channels[4], 401);
}

TEST_F(MemoryFile, ThatIsCutOffSaysWhere)
{
    const QStringList whole = lines;
    // The message shows three loop counters as they stood when the input ended. After 207 lines,
    // the header and 206 channels, the next is channel 207: bank 2, channel 7. Later sections do
    // not use all the counters, so some keep the end value of an earlier loop: after 1005 lines
    // three bank names are read, and the 10 and the 13 are left from the channels.
    const std::pair<int, QString> cases[] = {
        {1, "0 / 1 / 0"},     {207, "2 / 7 / 0"},     {1005, "10 / 3 / 13"}, {1020, "10 / 6 / 13"},
        {1366, "3 / 42 / 5"}, {2026, "2 / 100 / 10"}, {2047, "10 / 3 / 10"}, {2058, "10 / 1 / 1"},
        {2090, "10 / 6 / 3"}, {2095, "10 / 10 / 3"},  {2106, "10 / 9 / 3"},
    };
    for (const auto& [kept, counters] : cases) {
        lines = whole.first(kept);
        EXPECT_EQ(read(), "Not a valid file! Line: " + counters + " Error: 62") << kept;
    }
    lines = whole;
    // A number that is too large stops the reading at the same place, but with an error code of
    // its own.
    lines[2094].replace("\"1\"", "\"40000\"");
    EXPECT_EQ(read(), "Not a valid file! Line: 10 / 10 / 3 Error: 6");
}

TEST_F(MemoryFile, OfAnotherKindChangesNothing)
{
    // The generator has a fixed default seed, so each run tries the same bytes and a failure can
    // be repeated.
    std::minstd_rand random;
    QByteArray noise(300'000, 0);
    std::ranges::generate(noise, [&] { return char(random()); });

    // An empty file fails before any counter is set, which leaves the three places in the message
    // blank.
    EXPECT_EQ(read_bytes(""), "Not a valid file! Line:  /  /  Error: 62");
    // The header is compared with regard to case, and five million characters without a line end
    // must be refused as well.
    for (const QByteArray& bytes : {QByteArray("qav250 mem v1.01\r\n"), noise, QByteArray(5'000'000, 'x')})
        EXPECT_EQ(read_bytes(bytes), "File is not QAV250 compatible.");
    EXPECT_TRUE(programming == Programming());

    // Comes after the check for an unchanged table, because behind a valid header the reading does
    // begin and may fill part of it before it fails.
    EXPECT_THAT(read_bytes("QAV250 MEM V1.01\r\n" + noise), HasText("Not a valid file!"));
}

} // namespace qav
