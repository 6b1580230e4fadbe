/*
 * Checks what the window reads from stored settings, with defaults in place of values that cannot
 * be used, what it writes back, and how the tag filters keep their marks.
 */
#include "directory/window/window_settings.h"

#include "directory/client/host.h"
#include "directory/window/choices.h"
#include "support/sandbox.h"

namespace qav::test {
namespace {

constexpr QSize screen(20'000, 12'000);

using ImportWindowSetting = SandboxTest;

TEST_F(ImportWindowSetting, APlaceOffTheScreenGivesWayToTheDefault)
{
    // On a screen 20'000 wide a left edge of 19'499 is kept and 19'500 is not, so more than 500
    // must remain. A bad position replaces left, top and height together, as the height of 7000 in
    // the last row shows.
    const struct {
        QString left, top, height;
        QRect place;
    } cases[] = {
        {"19499", "11499", "8001", {19499, 11499, 11595, 8001}},
        {"19500", "0", "12000", {100, 100, 11595, 8000}},
        {"-32000", "high", "7000", {100, 100, 11595, 8000}},
    };
    for (const auto& [left, top, height, place] : cases) {
        SaveRRSetting("window_left", left);
        SaveRRSetting("window_top", top);
        SaveRRSetting("window_height", height);
        EXPECT_EQ(ImportWindowSettings::read(screen).place, place) << left;
    }
}

TEST_F(ImportWindowSetting, AnImpossibleCountryIsTheUsa)
{
    const std::pair<QString, QString> cases[] = {
        {"16", "Australia"}, {"223", "United Kingdom"}, {"0", "USA"}, {"201", "USA"}, {"3", "Select"}};
    for (const auto& [stored, shown] : cases) {
        SaveRRSetting("country", stored);
        Choices countries = country_choices();
        countries.current = countries.row_of(ImportWindowSettings::read(screen).country);
        EXPECT_EQ(countries.text(), shown);
    }
}

TEST_F(ImportWindowSetting, AFirstClosingStoresTheDefaults)
{
    TagFilters filters;
    filters.switch_all(true);
    // Tag 2 is met after all were switched on, so service2 is stored as 1; the tags not met are
    // stored as 0.
    filters.meet(2);
    ImportWindowSettings::read(screen).write(filters);
    for (const char* on : {"useroptc2", "useroptc3", "useroptc4", "useroptc6", "ccpri", "ccalt",
                           "imp_gps_site", "country", "service2"})
        EXPECT_EQ(GetRRSetting(on), "1") << on;
    for (const char* off :
         {"useroptc1", "useroptc5", "ccall", "sppro96", "renslc", "debug", "service3", "service29"})
        EXPECT_EQ(GetRRSetting(off), "0") << off;
    // The fallback is not returned, so the empty value was really stored.
    EXPECT_EQ(GetRRSetting("untag_conv", "missing"), "");
}

TEST(TagFilter, KeepsItsMarksUntilAllAreSwitched)
{
    using Marks = TagFilters::Marks;
    TagFilters filters;
    for (const int tag : {2, 0, 5, 39, 216, -1})
        filters.meet(tag);
    filters.toggle(2);
    EXPECT_EQ(filters[2], (Marks{true, true}));
    filters.clear_met();
    EXPECT_EQ(filters[2], (Marks{true, false}));
    filters.switch_all(false);
    EXPECT_EQ(filters[2], (Marks{false, true}));

    // Forgetting leaves tag 2 its met mark; the next switch_all clears it while setting the other.
    filters.forget_seen();
    EXPECT_TRUE(filters[2].met);
    filters.switch_all(true);
    EXPECT_EQ(filters[2], (Marks{true, false}));
    EXPECT_EQ(filters[5], Marks{});
}

} // namespace
} // namespace qav::test
