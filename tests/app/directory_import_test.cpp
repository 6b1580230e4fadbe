/*
 * Drives the import from the online radio directory through the real main window, and for two of
 * the tests on to the memory of a simulated scanner. The fixture advertises a test directory
 * service before it starts the application, then offers helpers that open the import window, fill
 * banks B and C and send the banks. The tests share one workspace, so the order counts: settings
 * and old channels first, then the import, then the send, and only then the look into document or
 * scanner.
 */
#include "app/application.h"
#include "support/import_window_user.h"
#include "support/scanner/simulated_scanner.h"
#include "tables/frequency.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>

namespace qav::test {
namespace {

using testing::ElementsAre;

struct DirectoryImportCommand : SandboxTest {
    DirectoryImportCommand()
    {
        service.advertise();
        application.start();
        show(app.window);
    }

    void run(Command command) { app.window.bars().entry(command).trigger(); }

    // Looks the window up by its object name among the top-level widgets, because triggering the
    // command hands nothing back. None or more than one ends the test with an exception, so a
    // second call also proves that the window was reused.
    QWidget& open_import_window()
    {
        run(Command::directory_import);
        QWidgetList open = QApplication::topLevelWidgets();
        open.removeIf([](const QWidget* window) { return window->objectName() != "FrmImportRR"; });
        if (open.size() != 1)
            throw std::logic_error("There is not exactly one import window");
        EXPECT_TRUE(QTest::qWaitForWindowActive(open.first()));
        return *open.first();
    }

    /// Imports the county's frequencies into bank B, and the system with its talkgroups into bank C.
    void import_county_and(const QString& system)
    {
        QWidget& window = open_import_window();
        go_to_alder_county(window);
        click(window, "conventional_option");
        click(window, "frequency_select_all");
        pick(window, "bank_box", "Bank 2: Bank: 2");
        click(window, "import_button");
        click(window, "trunk_option");
        pick(window, "system_box", system);
        click(window, "talkgroup_select_all");
        pick(window, "bank_box", "Bank 3: Bank: 3");
        click(window, "import_button");
    }

    // Sends what the document holds at this moment, so it has to follow the import. The dialog
    // handler is registered before the command runs, since it is what works the dialog.
    void send_all_banks()
    {
        scanner.plug_into(*this);
        app.settings.cfg_expert = 1;
        when_open("qavcomm8", [&](QWidget& dialog) {
            // ASSERT_TRUE returns from the lambda alone: after a timeout nothing is clicked, the
            // failure is recorded and the test itself goes on.
            ASSERT_TRUE(QTest::qWaitFor([&] { return scanner.commands().contains("TB J"); }));
            for (const char* name : {"all_button", "all_banks_option", "send_button"})
                click(dialog, name);
        });
        run(Command::send_scanner);
    }

    DirectoryService service;
    SimulatedScanner scanner;
    // Members are built in the order in which they stand here, so the application must come before
    // the reference into its workspace. It is also destroyed before the scanner and the service.
    Application application{platform, settings};
    Workspace& app = application.workspace();
};

TEST_F(DirectoryImportCommand, WhatIsImportedCanBeSentToTheScannerAsItIs)
{
    import_county_and("Westmark State Radio / Motorola");

    EXPECT_EQ(control<QTabBar>(app.window, "bank_tabs").tabText(1), "B: Alder");
    EXPECT_THAT(app.window.bars().view_menu().actions(),
                testing::Contains(testing::Property(&QAction::text, HasText("WestmarkStateRad"))));

    send_all_banks();

    // Turns a range of channels, both ends included, into one text each, such as "04061125 000
    // trunk", so that a whole run is compared at once.
    const auto held = [&](int first, int last) {
        QStringList channels;
        for (int number = first; number <= last; ++number) {
            const ScannerChannel& channel = scanner.memory.channel(number);
            channels << channel.frequency + u' ' + channel.tone + (channel.trunk ? " trunk" : "");
        }
        return channels;
    };
    // A bank holds 50 channels, so bank B begins at 51. Seven frequencies fill 51 to 57, and the
    // zeros of 58 show that nothing was written behind them.
    EXPECT_THAT(held(51, 58), ElementsAre("01551300 022", "01548750 051", "04601250 000", "01544300 013",
                                          "01553400 000", "01510250 000", "01228000 000", "00000000 000"));
    EXPECT_THAT(held(101, 104), ElementsAre("04061125 000 trunk", "04067625 000 trunk", "04073625 000 trunk",
                                            "00000000 000"));
    const ScannerTrunkSystem& system = scanner.memory.bank(u"C").trunk;
    EXPECT_EQ(system.type, "E2-UHF");
    EXPECT_EQ(system.bases[0], "04060000 0125 380");
    EXPECT_EQ(system.talkgroups[1].id, "16");
    EXPECT_EQ(system.talkgroups[2].id, "48");
    EXPECT_EQ(messages.texts(), QStringList());
}

// Puts conspicuous old settings where the import will write, then compares whole channels, so that
// a leftover tone, delay or step would show. Members not named in the expected values have their
// defaults.
TEST_F(DirectoryImportCommand, AnImportedChannelKeepsNothingOfWhatWasThereAndTakesTheBandPlansMode)
{
    app.document.change([](Programming& programming) {
        Channel old = Channel::blank("0146.5200", "1"); // on, 67 Hz, a delay, WFM, a step of 7.5 kHz
        for (int number = 101; number <= 103; ++number)
            programming.channel(number) = old; // a trunked system in UHF takes channels in use
        // The same settings once more but without a frequency, so that these channels count as
        // free and still have something to leave behind.
        old[Field::frequency] = "Empty";
        for (int number = 51; number <= 57; ++number)
            programming.channel(number) = old; // a county's frequencies take channels without one
    });
    app.settings.cfg_bandplan = 3; // a plan with FM in UHF
    import_county_and("Westmark State Radio / Motorola");
    send_all_banks();

    // Channel 57 is the last of the seven county frequencies, 122.8 MHz, and must come out as AM
    // although WFM stood there before.
    const ScannerChannel airband{.frequency = "01228000", .mode = "AM", .step = "AUTO"};
    EXPECT_EQ(scanner.memory.channel(57), airband);
    const ScannerChannel trunk{.frequency = "04061125", .mode = "FM", .step = "AUTO", .trunk = true};
    EXPECT_EQ(scanner.memory.channel(101), trunk);
}

// The typed text has not been confirmed with Enter when the import button is clicked. It must
// still land in channel 1, which is then in use, so the first imported frequency goes to channel
// 2.
TEST_F(DirectoryImportCommand, KeepsWhatWasJustTypedAndCountsAsAChange)
{
    QWidget& window = open_import_window();
    go_to_alder_county(window);
    click(window, "conventional_option");
    click(window, "frequency_select_all");
    QTest::keyClicks(&control(app.window, "memtabel"), "146.52");
    click(window, "import_button");

    // Compared in hertz, so that the notation in which the typed 146.52 is stored does not matter.
    EXPECT_EQ(to_hertz(app.document.read().channel(1)[Field::frequency]), 146'520'000);
    EXPECT_EQ(app.document.read().channel(2)[Field::frequency], "0155.1300");
    EXPECT_TRUE(app.document.data_changed());
}

TEST_F(DirectoryImportCommand, TheWindowIsSingleAndClosesWithTheProgramEvenInMidRequest)
{
    log_in(open_import_window());
    // Opens the window a second time after the log-in; the helper would throw if that had created
    // another one.
    QWidget& window = open_import_window();
    service.scripted["getStateInfo"] = DirectoryService::stall();
    // Closes the program from inside the request that the pick below sets off, so the close runs
    // while that call is still waiting. Both this and the stalled answer have to be in place
    // before the pick.
    service.on_request = [&](const DirectoryRequest&) {
        messages.answers = {Answer::ok};
        EXPECT_TRUE(app.window.close());
    };
    pick(window, "state_box", "WM / Westmark");
    EXPECT_FALSE(window.isVisible());
    EXPECT_THAT(messages.texts(), ElementsAre("Exit QAV898T ?"));
    EXPECT_THAT(secrets.stored.values(), ElementsAre(DirectoryService::password));
}

} // namespace
} // namespace qav::test
