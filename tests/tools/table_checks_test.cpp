/*
 * Checks the routines that work over whole channel tables: tidying of stored data, bandplan
 * defaults, sorting and the search for duplicates. The fixture tags the channels of the first bank
 * by letter, so that a joined column of tags shows where each one went. Settings select the
 * bandplan, and the duplicate search takes its answers from the fixture's messages and leaves its
 * report in dupl.txt.
 */
#include "support/sandbox.h"
#include "tools/channel_sort.h"
#include "tools/duplicates.h"
#include "tools/table_checks.h"

namespace qav::test {
namespace {

struct TableChecks : SandboxTest {
    /// Channels 1.. of bank A, tagged "a", "b" and so on.
    void fill(const QStringList& frequencies)
    {
        for (int i = 0; i < frequencies.size(); ++i) {
            bank[i + 1][Field::frequency] = frequencies[i];
            bank[i + 1][Field::tag] = QChar(u'a' + i);
        }
    }

    QString first(int count, Field field) const
    {
        QStringList texts;
        for (int number = 1; number <= count; ++number)
            texts << bank[number][field];
        return texts.join(u',');
    }

    // A reference, so changes made through it reach the programming that the checks are given.
    Bank& bank = programming.channels[0];
};

// Values below the range rise to 25, and 805.9, inside a gap, falls to 512. 145.013 goes down to
// 145.0100 on the 5 kHz grid, while 145.00625 only loses its fifth decimal. Text behind the number
// is dropped.
TEST_F(TableChecks, FrequenciesComeOutTunable)
{
    const std::pair<QString, QString> cases[] = {
        {"146.52", "0146.5200"},     {"24", "0025.0000"},       {"805.9", "0512.0000"},
        {"1300.5", "1300.5000"},     {"145.013", "0145.0100"},  {"145.00625", "0145.0062"},
        {"462.5625", "0462.5625"},   {"151.0025", "0151.0025"}, {"150.0075", "0150.0075"},
        {"146.52 MHz", "0146.5200"}, {"Empty", "Empty"},
    };
    for (const auto& [stored, checked] : cases) {
        // The last channel of the dummy bank, so the check has to reach the very end of the table.
        programming.channels[dummy_bank][50][Field::frequency] = stored;
        check_table_data(programming, settings);
        EXPECT_EQ(programming.channels[dummy_bank][50][Field::frequency], checked) << stored;
    }
}

TEST_F(TableChecks, OnlyEmptyFieldsAreFilledIn)
{
    fill({"118.1", "118.2", "Empty"});
    // A field holding only a blank counts as empty and is filled in.
    bank[1][Field::delay] = " ";
    bank[2][Field::delay] = "2";
    bank[2][Field::mode] = "3";
    check_table_data(programming, settings);
    // Channel 3 holds no frequency, so it gets no defaults.
    EXPECT_EQ(first(3, Field::delay), "0,2,");
    EXPECT_EQ(first(3, Field::mode), "2,3,");
    EXPECT_EQ(first(3, Field::step), "3,3,");

    settings.cfg_bandplan = 0;
    bank[3][Field::frequency] = "118.3";
    check_table_data(programming, settings);
    EXPECT_EQ(bank[3][Field::mode] + bank[3][Field::step], "07"); // FM, Auto
}

TEST_F(TableChecks, TheBandplanCheckResetsModeAndStep)
{
    fill({"100.1"});
    bank[1][Field::mode] = "2";
    programming.channels[9][1] = bank[1];

    settings.cfg_bandplan = 4; // has no check
    check_bandplan_all(programming, settings);
    EXPECT_EQ(bank[1][Field::mode], "2");

    settings.cfg_bandplan = 3;
    check_bandplan_bank(programming, settings, 0);
    EXPECT_EQ(bank[1][Field::mode] + bank[1][Field::step], "16"); // WFM, 100 kHz
    // Checking one bank leaves the same channel in the tenth bank as it was.
    EXPECT_NE(programming.channels[9][1], bank[1]);
    check_bandplan_all(programming, settings);
    EXPECT_EQ(programming.channels[9][1], bank[1]);
}

TEST_F(TableChecks, SortingIsNumericAndStableAndLeavesCommentsInPlace)
{
    const QStringList frequencies = {"145.0000", "0000.0000", "446.0000", "99.5000", "0145.0000"};
    bank[1][Field::comment] = "stays";

    fill(frequencies);
    sort_bank_up(bank, 1, 5);
    // As text, 99.5000 would come after 446.0000. Both 145 entries compare equal despite the
    // leading zero and keep their order, a before e. Sorting up also turns the zero frequency into
    // an empty channel, so its tag b is gone.
    EXPECT_EQ(first(5, Field::tag), "d,a,e,c,");
    EXPECT_EQ(bank[5][Field::frequency], "Empty");
    EXPECT_EQ(bank[1][Field::comment], "stays");

    fill(frequencies);
    sort_bank_down(bank, 1, 5);
    // Sorting down puts the zero frequency last as well, but here it keeps its tag.
    EXPECT_EQ(first(5, Field::tag), "c,a,e,d,b");

    // A range given backwards changes nothing.
    sort_bank_up(bank, 5, 1);
    EXPECT_EQ(first(5, Field::tag), "c,a,e,d,b");
}

TEST_F(TableChecks, DuplicatesAreReportedUntilCancelled)
{
    fill({"0146.5200", "Empty", "146.5200", "Empty"});
    programming.channel(51)[Field::frequency] = "0146.5200";

    // Cancel at the second report stops the search before the pair 3 and 51, but the pair on show
    // is still written.
    messages.answers = {Answer::ok, Answer::cancel};
    find_dupes_all(programming, platform);
    EXPECT_EQ(contents("dupl.txt"), "Duplicate Channel Found: 1 and 3 / Frequency: 0146.5200\r\n"
                                    "Duplicate Channel Found: 1 and 51 / Frequency: 0146.5200\r\n");

    find_dupes_bank(programming, 1, platform);
    find_dupes_tone(programming, platform);
    // Each search starts the file anew, so one without a hit leaves it empty. Equal frequencies
    // without a tone are no hit for the tone search.
    EXPECT_EQ(contents("dupl.txt"), "");

    bank[1][Field::tone] = "4";
    bank[3][Field::tone] = programming.channel(51)[Field::tone] = "5";
    messages.answers = {Answer::ok};
    find_dupes_tone(programming, platform);
    // Channel 1 has the same frequency but tone 4, so only the two with tone 5 match.
    EXPECT_THAT(messages.texts().last(), HasText(" 3 and 51 "));

    remove_duplicates(bank);
    // The first of the equal frequencies stays and the later one is cleared, even though their
    // tones differ. Empty channels are not duplicates of each other, so b and d keep their tags.
    EXPECT_EQ(first(4, Field::tag), "a,b,,d");
}

} // namespace
} // namespace qav::test
