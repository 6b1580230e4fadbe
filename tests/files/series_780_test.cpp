/*
 * Writes mem files of versions 0 to 7 whose values name their own place, reads them over a table
 * marked with "old", and compares single cells. A cell then tells whether its section was read,
 * and from which row and value, or whether it was left alone. The later tests cover refused files,
 * a file cut off halfway, and the way from the file dialog through FileCommands to the document.
 */
#include "files/file_commands.h"
#include "files/memory_file.h"
#include "support/sandbox.h"

namespace qav::test {
namespace {

/// A file of version 1.0n. Every value says where it stands.
QByteArray series_780_file(int version)
{
    QStringList lines = {QString("QAV780 MEM V1.0%1").arg(version)};
    // Row 499 of "CH" becomes CH499,"CH499, 0","CH499, 1" and so on. A value has a comma of its
    // own, so splitting at commas without heeding the quotes would give wrong cells.
    const auto add = [&](const QString& label, int line_count, int value_count) {
        for (int line = 0; line < line_count; ++line) {
            lines << label + QString::number(line);
            for (int value = 0; value < value_count; ++value)
                lines.last() += QString(",\"%1%2, %3\"").arg(label).arg(line).arg(value);
        }
    };
    add("CH", 500, version >= 7 ? 13 : 12);
    if (version >= 1) {
        lines << " ";
        for (int bank = 0; bank < 12; ++bank)
            lines << QString("#$BT%1 Name %1").arg(bank);
    }
    if (version >= 3) {
        add("SR", 10, 5);
        add("TD", 1000, 5);
        add("TID", 10, 10);
    }
    if (version >= 4) {
        add("TSI", 10, 10);
        for (int bank = 0; bank < 10; ++bank)
            lines << QString("#$TT%1 %2").arg(bank).arg(bank + 1);
        add("TBS", 30, version >= 5 ? 8 : 3);
    }
    if (version >= 6)
        add("SD", 10, 10);
    if (version >= 7)
        lines << "#$LKM,0,0,0,0,0,0,0,0,0,1"
              << "#$LKS,0,0,0,0,0,0,0,0,0,\"2.5\"";
    return lines.join("\r\n").toLatin1();
}

struct Series780 : SandboxTest {
    Series780()
    {
        // Marks the last places that the sections reach, so that a read that ends short shows.
        // Channel slot 51 lies past the fifty that a file brings for a bank and must come out
        // empty.
        programming.channels[9][51] = Channel::blank("0146.5200");
        programming.bank_names[11] = programming.tg_table[9][99].spare = programming.scanlist_names[9][9] =
            programming.trunk_types[9] = programming.trunk_config[9][2][2] =
                programming.trunk_config[9][2][7] = programming.search_ranges[9].tag =
                    programming.fips_codes[0] = "old";
    }

    MemFileStatus read(const QByteArray& bytes)
    {
        return read_780_memfile(write("780.mem", bytes), programming);
    }
};

TEST_F(Series780, EachVersionBringsItsSections)
{
    const Programming before = programming;
    for (int version = 0; version <= 7; ++version) {
        SCOPED_TRACE(version);
        programming = before;
        ASSERT_TRUE(read(series_780_file(version)));

        const Channel& last = programming.channels[9][50];
        EXPECT_EQ(last[Field::tag], "CH499, 1");
        EXPECT_EQ(last[Field::step], "CH49"); // as long as a code
        EXPECT_EQ(last[Field::comment], version >= 7 ? "CH499, 12" : "");
        EXPECT_FALSE(programming.channels[9][51].in_use());
        EXPECT_EQ(programming.bank_names[11], version >= 1 ? "Name 11" : "old");
        EXPECT_EQ(programming.tg_table[9][99].spare, version >= 3 ? "TD99" : "old");
        EXPECT_EQ(programming.scanlist_names[9][9], version >= 3 ? "TID9, 9" : "old");
        EXPECT_EQ(programming.trunk_types[9], version >= 4 ? "1" : "old"); // one digit of "10"
        // Three TBS rows make a bank: row 29 is 9 * 3 + 2. The value of index 7 is in the rows
        // from version 5 on.
        EXPECT_EQ(programming.trunk_config[9][2][2], version >= 4 ? "TBS29, 2" : "old");
        EXPECT_EQ(programming.trunk_config[9][2][7], version >= 5 ? "TBS29, 7" : "old");
        // Unlike the marks in the bank names and trunk tables, this one is cleared by a file
        // without SD rows.
        EXPECT_EQ(programming.search_ranges[9].tag, version >= 6 ? "SD9, 4" : "");
        // The tenth value of #$LKS, "2.5" in quotes, is taken as the whole number 2.
        EXPECT_EQ(programming.search_banks_on[9], version >= 7 ? 2 : 0);
        EXPECT_EQ(programming.fips_codes[0], "old");
    }
}

TEST_F(Series780, RefusedFileChangesNothing)
{
    const Programming before = programming;
    const std::pair<QByteArray, QString> cases[] = {
        {memfile_lines(programming, true).join(u'\n').toLatin1(),
         "This is not an QAV780 file! For QAV250 mem files select FILE _ OPEN"},
        {series_780_file(8), "File is not compatible."},
        {"", "Not a valid file! Line:  /  /  Error: 62"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_EQ(read(bytes).error().message(), message);
        EXPECT_TRUE(programming == before);
    }
}

TEST_F(Series780, CutOffFileKeepsWhatWasRead)
{
    const QByteArray file = series_780_file(7);
    // CH52 is row 52 = 50 + 2, so bank index 1 and channel 3. The cut comes before its fourth
    // value, hence 1 / 3 / 4, when the values ahead of it are already in the table.
    EXPECT_EQ(read(file.first(file.indexOf("\"CH52, 3\""))).error().message(),
              "Not a valid file! Line: 1 / 3 / 4 Error: 62");
    EXPECT_EQ(programming.channels[1][3][Field::tag], "CH52, 1");
}

TEST_F(Series780, OpenedFileIsUntitledAndARefusedOneKeepsTheName)
{
    Document document(programming);
    FileCommands files(document, settings, run_state, platform);
    document.saved_as(path("mine.mem"));
    run_state.one_bank_read = true;

    file_dialogs.choices = {path("missing.mem"), write("new.mem", series_780_file(8))};
    files.open_780file();
    files.open_780file();
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(document.file_name(), path("mine.mem"));

    file_dialogs.choices = {write("780.Mem", series_780_file(1))};
    EXPECT_TRUE(files.open_780file());
    EXPECT_TRUE(document.is_untitled());
    EXPECT_FALSE(run_state.one_bank_read);

    document.mark_changed();
    messages.answers = {Answer::yes}; // and then Save As is cancelled
    file_dialogs.requests.clear();
    EXPECT_FALSE(files.open_780file());
    // An untitled document needs a name before it can be saved, so the one request is that of Save
    // As; the dialog for opening did not follow.
    EXPECT_EQ(file_dialogs.requests.size(), 1);
}

} // namespace
} // namespace qav::test
