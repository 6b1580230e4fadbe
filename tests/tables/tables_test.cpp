/*
 * Checks the tone and bandplan lookups, and the functions that tell whether a bank is in use and
 * empty it, on plain values without a sheet or window.
 */
#include "support/printers.h"
#include "tables/bandplans.h"
#include "tables/codes.h"

namespace qav {

TEST(Tones, AreNumberedAsTheScannerNumbersThem)
{
    // Each pair is checked in both directions. From code 51 on the texts have three digits and
    // keep a leading zero, as in 023.
    const std::pair<QString, QString> cases[] = {{"0", "None"},   {"1", "67.0"},   {"13", "100.0"},
                                                 {"27", "159.8"}, {"50", "254.1"}, {"51", "023"},
                                                 {"52", "025"},   {"154", "754"}};
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(tone_text(code), text);
        EXPECT_EQ(tone_code(text), code);
    }
    EXPECT_EQ(tone_text(u"155"), "");
    EXPECT_EQ(tone_text(u"-1"), "");
}

TEST(Bandplans, ApplyARowFromItsStartUpToTheNext)
{
    // A start belongs to its own row: under setting 1, 24.9999 finds nothing and 25 finds AM 5.0.
    const struct {
        int setting;
        QString frequency, expected;
    } cases[] = {
        {0, "146.52", "none"},    {1, "24.9999", "none"},     {1, "25", "AM 5.0"},
        {1, "1300", "NFM 12.5"},  {3, "87.2999", "FM 12.5"},  {3, "87.3", "WFM 50.0"},
        {4, "1300", "FM 12.5"},   {5, "440.0061", "FM 12.5"}, {5, "440.0062", "FM 6.25"},
        {5, "84.015", "FM 20.0"},
    };
    for (const auto& [setting, frequency, expected] : cases) {
        const auto row = bandplan_row(entry_bandplan(setting, {}), to_hertz(frequency));
        EXPECT_EQ(row ? row->mode + ' ' + row->step : "none", expected) << setting << ' ' << frequency;
    }
}

TEST(Bandplans, NeedNotBeInOrder)
{
    // The highest start at or below the frequency wins wherever it is listed. The first of two
    // equal starts wins, and a blank start does not count as zero, or 50 MHz would find WFM.
    const Bandplan plan = {{"400", "NFM", ""}, {"100", "AM", ""}, {"100", "FM", ""}, {"", "WFM", ""}};
    EXPECT_EQ(bandplan_row(plan, 450 * megahertz)->mode, "NFM");
    EXPECT_EQ(bandplan_row(plan, 150 * megahertz)->mode, "AM");
    EXPECT_FALSE(bandplan_row(plan, 50 * megahertz));
}

TEST(Banks, AreUsedOnlyByAFrequencyInAChannelThatIsShown)
{
    Programming programming;
    // Indexes 0 and 51 lie outside the 50 channels shown, which for bank 1 are channels 51 to 100.
    for (const int hidden : {0, 51})
        programming.channels[1][hidden][Field::frequency] = "0146.5200";
    programming.channels[1][1][Field::frequency] = "Empty";
    EXPECT_FALSE(bank_used(programming, 1));
    programming.channel(100)[Field::frequency] = "0146.5200";
    EXPECT_TRUE(bank_used(programming, 1));

    programming.search_ranges[0].start = "0108.0000";
    clear_bank(programming, 1);
    EXPECT_FALSE(bank_used(programming, 1));
    EXPECT_EQ(programming.search_ranges[0].start, "0108.0000");
}

} // namespace qav
