/*
 * Checks the content of the printed pages without a printer, by comparing the lines that the print
 * functions build. The fixture joins the cells of a line with bars, so an expected row shows which
 * columns are blank. Tests set raw codes in programming, build a page for a bank, the bandplan,
 * the search ranges or the talkgroups, and compare its head, rows or footer.
 */
#include "support/sandbox.h"
#include "tools/print/printouts.h"

#include <QLocale>

namespace qav::test {
namespace {

using namespace print;

struct PrintoutTest : SandboxTest {
    /// The cells, with "|" between them.
    static QString text(const Line& line)
    {
        QStringList texts;
        for (const Cell& cell : line)
            texts << cell.text;
        return texts.join(u'|');
    }

    static QStringList texts(const std::vector<Line>& lines)
    {
        QStringList all;
        for (const Line& line : lines)
            all << text(line);
        return all;
    }

    /// Fields 1 and up, with "," between them.
    static Channel channel(const QString& fields)
    {
        Channel made;
        // Fields left off the end keep the value of a new Channel, so a short list also tests how
        // blank fields print.
        for (int field = 1; const QString& value : fields.split(u','))
            made[Field(field++)] = value;
        return made;
    }

    // Made before a test changes programming, yet the pages show those changes, so Source has to
    // refer to the tables and not hold a copy.
    Source source{programming, "/home/jo/city.mem", QDate(2021, 3, 4)};
};

TEST_F(PrintoutTest, ABankHasItsFrameAndFiftyChannelsInTens)
{
    programming.bank_names[9] = "Marine";
    const Page page = print_bank(source, 9, 10, 11);
    EXPECT_EQ(texts(page.head),
              QStringList({"Qavmatic for Uniden BC898T - " +
                               QLocale::system().toString(source.date, QLocale::ShortFormat),
                           "", "Bank: 10", "Bankname: Marine", "Filename: /home/jo/city.mem", "",
                           "|Frequency|Tag|Trunk|Delay|Record|Beep|PL/DPL|L.out|ATT|Mode|Step"}));
    // Fifty channels plus a blank line after each ten make 55 rows, which puts 460 at row 9, the
    // gap at 10 and 461 at 11.
    ASSERT_EQ(page.rows.size(), 55);
    EXPECT_EQ(page.rows[0], (Line{{1, "451: "}, {8, "Empty"}}));
    EXPECT_EQ(texts(page.rows).mid(9, 3), QStringList({"460: |Empty", "", "461: |Empty"}));
    EXPECT_THAT(text(page.footer), HasText("   ---   Page 10 / 11"));

    EXPECT_EQ(text(print_bank(source, dummy_bank, 1, 1).head[2]), "Bank: Dummy");
    EXPECT_EQ(text(print_tg_bank(source, dummy_bank).head[2]), "Bankname: Dummy");
}

// Codes outside a column's table print as blank, such as trunk 2, mode 4 or step 10, but tone 155,
// one past the last, prints as two dashes. A delay of 1 or 7 prints as 2, and 0 as None. A zero
// frequency makes the channel Empty even if it has a tag.
TEST_F(PrintoutTest, AChannelShowsItsOwnCodesOrNothing)
{
    const std::pair<QString, QString> cases[] = {
        {"0154.4000,Fire,1,0,1,1,0,1,1,0,3,6", "1: |0154.4000|Fire|On|2|Off|Off|67.0|On|Off|NFM|100"},
        {"0088.10000", "2: |0088.10000||||||None||||"},
        {"1,,0,1,0,0,0,154,0,1,2,8", "3: |1||Off|None|On|Off|754|Off|On|AM|6.25"},
        {"1,,2,x,7,0,1,155,,,4,10", "4: |1|||2||On|--||||"},
        {"0000.0000,Gone", "5: |Empty"},
    };
    for (int number = 1; const auto& [fields, line] : cases) {
        programming.channel(number) = channel(fields);
        EXPECT_EQ(text(print_bank(source, 0, 1, 1).rows[number++ - 1]), line);
    }
}

TEST_F(PrintoutTest, TheBandPlanCountsFromZeroWithItsOwnCodes)
{
    // The bandplan is read from the slots of the dummy bank, starting at 0. Fields have another
    // meaning here: the second is the mode and not the tag, and step 9 is 100.0, whereas a channel
    // uses 6 for 100.
    programming.channels[dummy_bank][0] = channel("0144.0000,2,9,3,0.6,,,,Two metres");
    programming.channels[dummy_bank][1] = channel("0430.0000,Tag,10,1");
    const Page page = print_bandplan(source);
    const QStringList rows = texts(page.rows);
    EXPECT_EQ(rows.first(3),
              QStringList({"0: |0144.0000|AM|100.0|Dup+|0.6|Two metres", "1: |0430.0000|||||", "2: |Empty"}));
    EXPECT_EQ(rows.last(2), QStringList({"49: |Empty", ""}));
    EXPECT_TRUE(page.footer.empty());
}

TEST_F(PrintoutTest, SearchRangesCountFromOne)
{
    programming.search_ranges[0] = {"0118.0000", "0137.0000", "1", "1", "Air"};
    programming.search_ranges[1] = {"0144.0000", "0148.0000", "6", "-1", ""};
    // A lower limit of zero makes the range Empty, whatever the upper one says.
    programming.search_ranges[2] = {"0000.0000", "0148.0000", "0", "0", ""};
    programming.search_ranges[9] = {"0450.0000", "0470.0000", "0", "0", ""};
    const QStringList rows = texts(print_search(source).rows);
    EXPECT_EQ(rows.first(3),
              QStringList({"1: |0118.0000|0137.0000|AM|5|Air", "2: |0144.0000|0148.0000|||", "3: |Empty"}));
    // Code 0 prints as dashes, while codes outside the table, like 6 and -1 above, print as
    // nothing.
    EXPECT_EQ(rows.last(), "10: |0450.0000|0470.0000|-|--|");
}

TEST_F(PrintoutTest, ScanListsStandTwoAbreastWithSlotZeroLast)
{
    // Each id equals its slot, so the printed ids show the order. A list of ten starts at its
    // second slot and ends with its first: list 6 runs from 51 to 59 and then 50.
    for (int row = 0; Talkgroup & talkgroup : programming.tg_table[2])
        talkgroup.id = QString::number(row++);
    programming.tg_table[2][51].tag = "Police";
    const QStringList rows = texts(print_tg_bank(source, 2).rows);
    EXPECT_EQ(rows.first(2), QStringList({"Bank 3 List 1|Bank 3 List 6", "1-1: |1||6-1: |51|Police"}));
    EXPECT_EQ(rows.mid(10, 3), QStringList({"1-10: |0||6-10: |50|", "", "Bank 3 List 2|Bank 3 List 7"}));
    // Each pair of lists takes 12 rows: a heading, ten lines and a gap. The fifth pair starts at
    // row 48, so its tenth line is at 58.
    EXPECT_EQ(rows[58], "5-10: |40||10-10: |90|");
}

} // namespace
} // namespace qav::test
