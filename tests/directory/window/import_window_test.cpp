/*
 * Works the import window as a user would, through its named widgets and timers, against a
 * scripted directory service, and checks the requests sent, the texts shown and the channels
 * written. The log-in tests start from a window that has asked for nothing yet, the browsing tests
 * from one already logged in with a county chosen. Tests steer the service through scripted, which
 * replaces the reply to a named operation, and on_request, a hook in which a test can act while a
 * request is under way. Settings outlive a window, so open() gives a new one that starts from what
 * the last one stored.
 */
#include "directory/window/import_window_fixture.h"

#include "directory/client/host.h"

#include <QDesktopServices>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>

namespace qav::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DirectoryLogIn : ImportWindowTest {};

// The order is part of the check: the description and the user data come first, then the code
// lists, and the country's data last. Nationwide entries need no state, so that option is already
// enabled.
TEST_F(DirectoryLogIn, LoadsTheCodeListsAndTheStates)
{
    log_in(*window);
    EXPECT_THAT(service.operations(),
                ElementsAre("wsdl", "getUserData", "getTrsFlavor", "getTrsType", "getTrsVoice", "getMode",
                            "getTag", "getMetroArea", "getCountryInfo"));
    EXPECT_EQ(text("expiry_label"), "12-31-2099");
    EXPECT_EQ(status(), "Please select State.");
    EXPECT_EQ(shown_in("state_box"), ">>>  Select State <<<");
    EXPECT_TRUE(the("nationwide_option").isEnabled());
    EXPECT_FALSE(the("trunk_option").isEnabled());
    EXPECT_THAT(messages.shown, IsEmpty());
}

TEST_F(DirectoryLogIn, WaitsTwoSecondsBeforeTheCodeListsUnlessTheWindowCloses)
{
    std::map<QString, Milliseconds> asked_at;
    // try_emplace keeps the time of the first request of each operation, so a repeated one could
    // not shift the difference measured below.
    service.on_request = [&](const DirectoryRequest& request) {
        asked_at.try_emplace(request.operation, clock.now());
    };
    log_in(*window);
    EXPECT_EQ(asked_at["getTrsFlavor"] - asked_at["getUserData"], 2s);

    open();
    service.requests.clear();
    service.on_request = [&](const DirectoryRequest& request) {
        // The closing falls 500 ms into the two-second wait, which has to end there and then: 500
        // ms pass on the clock instead of 2 s, and no code list is asked for.
        if (request.operation == "getUserData")
            clock.after(500ms, [&] { window->close(); });
    };
    const Milliseconds start = clock.now();
    log_in(*window);
    EXPECT_EQ(clock.now() - start, 500ms);
    EXPECT_THAT(service.operations(), ElementsAre("wsdl", "getUserData"));
}

TEST_F(DirectoryLogIn, AsksForWhatIsMissing)
{
    click("connect_button");
    log_in(*window, "");
    EXPECT_THAT(messages.texts(), ElementsAre("Please enter your radioreference.com username.",
                                              "Please enter your radioreference.com password."));
    EXPECT_THAT(service.requests, IsEmpty());
}

TEST_F(DirectoryLogIn, EndsCleanlyWhateverGoesWrong)
{
    setup.description_limit = setup.request_limit = 500ms;
    open();
    const QString no_description = "INIT not ok, check firewall settings.";
    const QString no_user = "INIT not ok, can't read user data.";
    const auto expect_failure = [&](const QString& expected) {
        EXPECT_EQ(status(), expected);
        EXPECT_FALSE(the("state_box").isEnabled());
        EXPECT_FALSE(the<QTimer>("keep_alive_timer").isActive());
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    };

    log_in(*window, "wrong");
    expect_failure(no_user);
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("FaultString")));

    // The last case is a well-formed answer without content. It counts as a failure too, though
    // its status is the subscription text, ending where a date would follow.
    const std::tuple<QString, HttpReply, QString> cases[] = {
        {"wsdl", DirectoryService::rubbish(), no_description},
        {"getUserData", DirectoryService::rubbish(), no_user},
        {"getUserData", DirectoryService::stall(), no_user},
        {"getUserData", DirectoryService::answer("getUserData", {}), "Subscription expires on: "},
    };
    for (const auto& [operation, reply, expected] : cases) {
        service.scripted = {{operation, reply}};
        log_in(*window);
        expect_failure(expected);
    }
    EXPECT_EQ(messages.texts().last(), no_response);

    service.stop();
    log_in(*window);
    expect_failure(no_description);
}

// A list that cannot be read does not stop the log-in, and conventional listings work without it.
// A trunked system does need its type, so its listing ends before the first request for sites,
// with a status text and no message box.
TEST_F(DirectoryLogIn, GoesOnWithoutACodeListButListsNoSystemOfUnknownType)
{
    service.scripted["getTrsType"] = DirectoryService::rubbish();
    go_to_alder_county(*window);
    click("conventional_option");
    EXPECT_EQ(text("count_label"), "0 / 7");
    list_system("Alderton City / Edacs");
    EXPECT_EQ(status(), no_response);
    EXPECT_EQ(requests("getTrsSites"), 0);
    EXPECT_THAT(messages.shown, IsEmpty());

    service.scripted.clear();
    pick("system_box", "Alderton City / Edacs");
    click("import_button");
    EXPECT_EQ(trunk_type(programming.trunk_types[0]), TrunkType::edacs_wide);
}

TEST_F(DirectoryLogIn, IsAutomaticWithAStoredAccountAndRetriedOnce)
{
    EXPECT_FALSE(the<QTimer>("log_in_timer").isActive());
    log_in(*window, "wrong");
    window->close();
    // This setting reads empty, yet the refused account is kept: the next window logs in by its
    // timer with what was typed before.
    EXPECT_EQ(GetRRSetting("pass"), "");

    open();
    expire("log_in_timer");
    expire("watchdog_timer");
    // One by hand, one by the log-in timer and one retry by the watchdog. The retry fails as well
    // and must not arm the watchdog again.
    EXPECT_EQ(requests("getUserData"), 3);
    EXPECT_FALSE(the<QTimer>("watchdog_timer").isActive());

    service.accepted_password = "wrong";
    open();
    expire("log_in_timer");
    EXPECT_EQ(status(), "Please select State.");
    EXPECT_FALSE(the<QTimer>("watchdog_timer").isActive());
}

TEST_F(DirectoryLogIn, IsKeptAliveAndAFaultIsShownOnce)
{
    log_in(*window);
    EXPECT_EQ(the<QTimer>("keep_alive_timer").interval(), 60'000);
    service.scripted["getCountryInfo"] = DirectoryService::fault("AUTH", "Subscription has ended");
    // The log-in itself asked for getCountryInfo once, so the first tick brings the count to 2.
    for (const int expected : {2, 3, 4}) {
        expire("keep_alive_timer");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return requests("getCountryInfo") == expected && !messages.shown.empty(); }));
        // The first message satisfies the condition above for the later ticks too. The extra 20 ms
        // give a second message time to appear, which the check after the loop would catch.
        QTest::qWait(20);
    }
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("Subscription has ended")));
    EXPECT_EQ(the<QTimer>("keep_alive_timer").interval(), 20'000);

    window->close();
    EXPECT_FALSE(the<QTimer>("keep_alive_timer").isActive());
}

struct DirectoryBrowsing : ImportWindowTest {
    DirectoryBrowsing() { go_to_alder_county(*window); }

    QString count() const { return text("count_label"); }

    QStringList items(const QString& name) const
    {
        const auto& box = the<QComboBox>(name);
        QStringList texts;
        for (int row = 0; row < box.count(); ++row)
            texts << box.itemText(row);
        return texts;
    }

    /// Ticks or unticks the node with the space bar.
    void toggle(const QString& tree, const QString& text) const
    {
        auto& view = the<QTreeView>(tree);
        // Takes the first node, at any depth, whose text contains the given one, so the text has
        // to be distinct enough to hit the node that is meant.
        const auto found = view.model()->match(view.model()->index(0, 0), Qt::DisplayRole, text, 1,
                                               Qt::MatchContains | Qt::MatchRecursive);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(found.isEmpty()) << text;
        view.setCurrentIndex(found.first());
        QTest::keyClick(&view, Qt::Key_Space);
    }

    // Banks count from 0 and channels from 1: frequency(2, 1) is the first channel of what the
    // window calls Bank 3.
    QString frequency(int bank, int channel) const
    {
        return programming.channels[bank][channel][Field::frequency];
    }
};

TEST_F(DirectoryBrowsing, EachPlaceOffersWhatItHas)
{
    EXPECT_THAT(items("system_box"), ElementsAre(">>>  Select  <<<"));
    EXPECT_FALSE(the<QRadioButton>("agencies_option").isChecked());
    click("agencies_option");
    EXPECT_THAT(items("system_box"), ElementsAre("   >>> Select <<<", "Alder Schools"));
    EXPECT_FALSE(the("talkgroup_tree").isVisible());
    click("nationwide_option");
    pick("system_box", "National Weather Radio");
    EXPECT_EQ(count(), "0 / 1");

    pick("state_box", "EM / Eastmark");
    EXPECT_EQ(status(), "Done");
    EXPECT_EQ(count(), "0 / 0");
    EXPECT_FALSE(the("county_box").isEnabled() || the("system_box").isEnabled() ||
                 the("agencies_option").isEnabled());

    pick("state_box", "WM / Westmark");
    EXPECT_TRUE(the<QRadioButton>("agencies_option").isChecked());
    EXPECT_FALSE(the("conventional_option").isEnabled());
    click("trunk_option");
    EXPECT_THAT(items("system_box"), ElementsAre("   >>> Select <<<", "Westmark State Radio / Motorola"));
    EXPECT_EQ(text("system_caption"), "Trunk Systems:");

    click("import_button");
    EXPECT_EQ(messages.beeps, 2);
    EXPECT_THAT(messages.shown, IsEmpty());
}

TEST_F(DirectoryBrowsing, AZipCodeLeadsToItsCounty)
{
    const auto enter = [&](const QString& keys) {
        type_into(*window, "zip_box", keys);
        QTest::keyClick(&the("zip_box"), Qt::Key_Return);
    };
    pick("state_box", "EM / Eastmark");
    // The box drops the letter and takes five digits, so 12a3456 becomes 12345. Return then moves
    // the window to Alder, although Eastmark was the state chosen.
    enter("12a3456");
    EXPECT_EQ(text("zip_box") + text("city_label") + text("latitude_label"), "12345Alderton44.25");
    EXPECT_EQ(shown_in("county_box"), "Alder");
    EXPECT_TRUE(the("conventional_option").isEnabled());

    pick("county_box", "Birch");
    QTest::mouseClick(&the("city_label"), Qt::LeftButton);
    EXPECT_EQ(shown_in("county_box"), "Alder");

    // An unknown code clears the box and the city, yet it is the code the next window starts with.
    enter("99999");
    EXPECT_EQ(text("zip_box") + text("city_label"), "");
    open();
    EXPECT_EQ(text("zip_box"), "99999");
}

TEST_F(DirectoryBrowsing, ImportsTheTickedFrequenciesOfACounty)
{
    click("conventional_option");
    // Toggling the group ticks its 3 frequencies. Of the next two nodes one was ticked with the
    // group and is taken out, the other is added: 3 - 1 + 1 = 3.
    toggle("frequency_tree", "Sheriff / 3 Frequencies");
    toggle("frequency_tree", "COURT");
    toggle("frequency_tree", "[ROADS]");
    EXPECT_EQ(count(), "3 / 7");
    pick("county_box", ">>>  Select  <<<"); // what is listed keeps its name
    choose(*window, "bank_box", the<QComboBox>("bank_box").itemText(2));
    click("import_button");

    EXPECT_THAT((QStringList{frequency(2, 1), frequency(2, 2), frequency(2, 3)}),
                ElementsAre("0155.1300", "0154.8750", "0151.0250"));
    EXPECT_EQ(programming.channels[2][2][Field::tag], "SO TAC;N");
    EXPECT_EQ(shown_in("bank_box"), "Bank 3: Alder");
    EXPECT_EQ(text("directory_name_box"), "Alder");
    EXPECT_TRUE(document.data_changed());
}

TEST_F(DirectoryBrowsing, ImportsTheSystemShownAlsoAfterGoingBackToTheCountyPrompt)
{
    click("trunk_option");
    pick("county_box", ">>>  Select  <<<");
    pick("system_box", public_safety);
    toggle("frequency_tree", "Ridge; North");
    click("talkgroup_select_all");
    EXPECT_EQ(count(), "5 / 5");
    click("custom_name_option");
    type_into(*window, "custom_name_box", "My own, very long name");
    click("import_button");

    EXPECT_EQ(frequency(0, 1), "0853.0375");
    EXPECT_FALSE(programming.channels[0][2].in_use());
    EXPECT_EQ(programming.tg_table[0][5].tag, "TRAINING");
    EXPECT_EQ(programming.bank_names[0], "My own, very lon");
}

TEST_F(DirectoryBrowsing, TheModelCodeChoosesTheConversion)
{
    list_system("Westmark State Radio / Motorola");
    memory.model.modelnumber = 83;
    click("import_button");
    EXPECT_THAT(messages.texts(), ElementsAre("Not supported by this scanner model"));
    EXPECT_FALSE(document.data_changed());

    memory.model.modelnumber = 433;
    click("import_button");
    EXPECT_EQ(frequency(0, 3), "0407.3625");
}

TEST_F(DirectoryBrowsing, AFailedRequestLeavesNothingOfTheChoiceBefore)
{
    for (const char* operation : {"getTrsSites", "getTrsDetails", "getTrsTalkgroupCats"}) {
        service.scripted.clear();
        list_system(public_safety);
        // The reply is spoiled only after a system has been listed in full. Even when the sites
        // arrive and a later request fails, neither the old nor the new sites may stay importable,
        // hence the message about sites.
        service.scripted[operation] = DirectoryService::rubbish();
        pick("system_box", "Alderton City / Edacs");
        EXPECT_EQ(status(), no_response) << operation;
        click("import_button");
        EXPECT_EQ(messages.texts().last(), "Please select at least one site.");
    }
    EXPECT_FALSE(document.data_changed());

    service.stop();
    pick("county_box", "Birch");
    EXPECT_EQ(status(), no_response);
    EXPECT_FALSE(the("trunk_option").isEnabled());
    pick("state_box", "EM / Eastmark");
    EXPECT_EQ(status(), no_response);
    EXPECT_THAT(items("county_box"), IsEmpty());
}

TEST_F(DirectoryBrowsing, ACountysFrequenciesAreFetchedUntilTheyHaveAllCome)
{
    // Going to the agencies and back makes the window fill the county's list anew; the string
    // joins the results into one value.
    const auto list_again = [&] {
        service.requests.clear();
        click("agencies_option");
        click("conventional_option");
        return QString("%1, %2 requests, %3").arg(count()).arg(requests("getSubcatFreqs")).arg(status());
    };
    service.scripted["getSubcatFreqs"] = DirectoryService::rubbish();
    EXPECT_EQ(list_again(), "0 / 0, 2 requests, " + no_response);

    // The hook runs before the reply is chosen, so it can spoil subcategory 12 alone. The other
    // two still arrive and give 5 of the 7 frequencies.
    service.on_request = [&](const DirectoryRequest& request) {
        service.scripted.clear();
        if (request.parameter("scid") == "12")
            service.scripted["getSubcatFreqs"] = DirectoryService::rubbish();
    };
    EXPECT_EQ(list_again(), "0 / 5, 3 requests, " + no_response);

    service.on_request = {};
    // An incomplete list is not kept: all 3 subcategories are fetched again. The complete one is,
    // so the next call sends nothing.
    EXPECT_EQ(list_again(), "0 / 7, 3 requests, Done.");
    EXPECT_EQ(list_again(), "0 / 7, 0 requests, Done.");
}

TEST_F(DirectoryBrowsing, CommandsInTheMiddleOfAFillAreIgnored)
{
    // Acts while the fill is waiting for talkgroups, which happens twice. Had one of the commands
    // got through, the request list, the system shown or the checked option would differ below.
    service.on_request = [&](const DirectoryRequest& request) {
        if (request.operation != "getTrsTalkgroups")
            return;
        EXPECT_EQ(the("status_label").palette().color(QPalette::Base), Qt::red);
        QTest::keyClick(&the("system_box"), Qt::Key_Down);
        for (const char* button : {"connect_button", "agencies_option", "import_button"})
            click(button);
        expire("keep_alive_timer");
    };
    service.requests.clear();
    list_system(public_safety);

    EXPECT_THAT(service.operations(), ElementsAre("getTrsSites", "getTrsDetails", "getTrsTalkgroupCats",
                                                  "getTrsTalkgroups", "getTrsTalkgroups"));
    EXPECT_EQ(shown_in("system_box"), public_safety);
    EXPECT_TRUE(the<QRadioButton>("trunk_option").isChecked());
    EXPECT_EQ(count(), "0 / 5");
    EXPECT_NE(the("status_label").palette().color(QPalette::Base), Qt::red);
    EXPECT_THAT(messages.shown, IsEmpty());
}

TEST_F(DirectoryBrowsing, ClosingEndsAStalledRequestAndSendsNoMore)
{
    service.scripted["getSubcatFreqs"] = DirectoryService::stall();
    service.on_request = [&](const DirectoryRequest&) {
        window->close();
        // The window is closed from inside its own request, so it still counts as in use until
        // that call has returned.
        EXPECT_TRUE(window->in_use());
    };
    click("conventional_option");
    EXPECT_FALSE(window->in_use());
    // The county has three subcategories; closing during the first keeps the other two from being
    // asked for.
    EXPECT_EQ(requests("getSubcatFreqs"), 1);
    EXPECT_THAT(messages.shown, IsEmpty());
}

TEST_F(DirectoryBrowsing, OpensThePagesOfWhatIsChosen)
{
    QTextBrowser handler; // for its signal that takes an address
    QStringList opened;
    QObject::connect(&handler, &QTextBrowser::anchorClicked,
                     [&](const QUrl& page) { opened << page.toString(); });
    // Qt calls the handler's method by name with the address, and here that method is a signal,
    // which passes it on to the lambda. The pages are thus recorded and no browser is started.
    QDesktopServices::setUrlHandler("https", &handler, "anchorClicked");

    click("county_page_button");
    QTest::mouseDClick(&the("system_caption"), Qt::LeftButton);
    list_system(public_safety);
    click("system_page_button");
    click("nationwide_option");
    pick("system_box", "National Weather Radio");
    QTest::mouseDClick(&the("system_caption"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");

    const QString site = "https://www.radioreference.com/modules.php?";
    EXPECT_THAT(opened, ElementsAre(site + "name=RR&ctid=100", site + "name=TRSDB&sid=101",
                                    site + "name=RR&aid=900"));
}

using ImportWindowOptions = ImportWindowTest;

TEST_F(ImportWindowOptions, SurviveClosing)
{
    pick("country_box", "Norway");
    the<QTabWidget>("tabs").setCurrentIndex(1);
    click("upper_case_box");
    // This option is on by default, so the click turns it off, unlike the one above. Both
    // directions of a change have to be stored.
    click("remove_spaces_box");
    window->resize(window->width(), 580);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_THAT(service.requests, IsEmpty());

    open();
    EXPECT_EQ(shown_in("country_box"), "Norway");
    EXPECT_TRUE(the<QAbstractButton>("upper_case_box").isChecked());
    EXPECT_FALSE(the<QAbstractButton>("remove_spaces_box").isChecked());
    EXPECT_EQ(window->height(), 580);
}

TEST_F(ImportWindowOptions, OnlyTheLeftButtonDragsTheWindow)
{
    for (const auto& [button, distance] : {std::pair{Qt::RightButton, 0}, {Qt::LeftButton, 30}}) {
        const int before = window->x();
        QTest::mousePress(window.get(), button, {}, {2, 2});
        QTest::mouseMove(window.get(), {32, 2});
        QTest::mouseRelease(window.get(), button, {}, {2, 2});
        EXPECT_EQ(window->x() - before, distance);
    }
}

} // namespace
} // namespace qav::test
