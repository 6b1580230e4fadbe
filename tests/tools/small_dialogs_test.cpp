/*
 * Checks three small dialogs: the default values for new data, the banks switched on, and the
 * about box. The first two tests run the same clicks twice, closing once with cancel and once with
 * OK, so that one set of expectations covers both ways out. The about box runs on the fixture's
 * clock, which lets its closing animation be timed exactly.
 */
#include "platform/ui/controls.h"
#include "support/sandbox.h"
#include "support/user.h"
#include "tools/ui/about_box.h"
#include "tools/ui/active_banks_dialog.h"
#include "tools/ui/default_data_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace qav::test {
namespace {

using DefaultDataTest = SandboxTest;

TEST_F(DefaultDataTest, OkStoresTheRowsAndKeepsWhatItCannotShow)
{
    settings.defdata_use.fill(1);
    settings.defdata_values.fill(1);
    settings.defdata_use[DefaultColumn::trunk] = 0;
    settings.defdata_values[DefaultColumn::trunk] = 0;
    // The lockout list has no entry for 2, so it shows nothing selected, and OK has to leave the 2
    // in place.
    settings.defdata_values[DefaultColumn::lockout] = 2;
    const Settings before = settings;

    for (const QString closer : {"cancel_button", "ok_button"}) {
        // In the second pass this proves that cancel stored nothing, and that OK starts from the
        // same settings.
        EXPECT_TRUE(settings == before);
        DefaultDataDialog window(settings);
        show(window);
        EXPECT_EQ(control<QComboBox>(window, "lockout_list").currentIndex(), -1);
        click(window, "trunk_tick");
        choose(window, "trunk_list", "On");
        click(window, "delay_tick");
        choose(window, "record_list", "Off");
        click(window, closer);
    }
    EXPECT_EQ(std::vector(settings.defdata_use.begin(), settings.defdata_use.end()),
              std::vector({1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The 2 is the lockout value that could not be shown, and the 0 is the record row set to Off.
    // Delay was only unticked, so it keeps its value of 1.
    EXPECT_EQ(std::vector(settings.defdata_values.begin(), settings.defdata_values.end()),
              std::vector({1, 1, 1, 1, 2, 1, 0, 1, 1, 1, 1}));
}

using ActiveBanksTest = SandboxTest;

TEST_F(ActiveBanksTest, OkStoresBothRowsAndCancelNeither)
{
    programming.scan_banks_on[0] = 1;
    // Only 1 counts as on, so -1 shows as an empty box.
    programming.scan_banks_on[1] = -1;
    programming.search_banks_on[4] = 1;
    const Programming before = programming;

    for (const QString closer : {"cancel_button", "ok_button"}) {
        EXPECT_TRUE(programming == before);
        ActiveBanksDialog window(programming);
        show(window);
        EXPECT_TRUE(control<QCheckBox>(window, "scan_box_1").isChecked());
        EXPECT_FALSE(control<QCheckBox>(window, "scan_box_2").isChecked());
        // The order matters: the button ticks the whole row, and the click on box 3 then takes
        // that one out again. For the search row, clearing comes first and box 10 is then added.
        click(window, "scan_all_button");
        click(window, "scan_box_3");
        click(window, "search_clear_button");
        click(window, "search_box_10");
        click(window, closer);
    }
    EXPECT_EQ(std::vector(programming.scan_banks_on.begin(), programming.scan_banks_on.end()),
              std::vector({1, 1, 0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(std::vector(programming.search_banks_on.begin(), programming.search_banks_on.end()),
              std::vector({0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

using AboutBoxTest = SandboxTest;

TEST_F(AboutBoxTest, ShowsTheScannersReplyAndShrinksAway)
{
    AboutBox window("VR1.02\rSI BC898T,0,0\r", clock);
    window.resize(from_twips(9000), from_twips(6500));
    show(window);
    // Carriage returns from the scanner become line breaks, and the last one is dropped.
    EXPECT_EQ(control<QLabel>(window, "scanner_label").text(), "VR1.02\nSI BC898T,0,0");

    // Set before the click on OK, because that click returns only when the window has shrunk away.
    // At 350 ms the window must be part of the way down, and a second OK then must not delay the
    // end at 1200 ms.
    clock.after(350ms, [&] {
        EXPECT_EQ(window.size(), QSize(from_twips(7800), from_twips(5000)));
        click(window, "ok_button"); // must not start it afresh
    });
    click(window, "ok_button");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(clock.now(), 1200ms);
}

} // namespace
} // namespace qav::test
