/*
 * Works the controls of the import window that are hidden from the user, and also tests a
 * directory browser without a window and the copying of a list to the clipboard. Controls are
 * found by name. press() and trigger() call the control directly, so they work while it is hidden,
 * whereas click() goes through the fixture's user helpers. The outcome is read from the messages
 * shown, from labels and from the requests the loopback service has counted.
 */
#include "directory/window/import_window_fixture.h"

#include "directory/client/host.h"
#include "directory/window/ui/list_clipboard.h"
#include "platform/text_file.h"

#include <QClipboard>
#include <QTabWidget>
#include <QTreeWidget>

namespace qav::test {
namespace {

using testing::ElementsAre;

struct HiddenImportTools : ImportWindowTest {
    /// For controls that no user can reach.
    void press(const QString& name) const { the<QAbstractButton>(name).click(); }
    void trigger(const QString& name) const { the<QAction>(name).trigger(); }
};

TEST_F(HiddenImportTools, StayHidden)
{
    const auto& tabs = the<QTabWidget>("tabs");
    QStringList visible;
    for (int tab = 0; tab < tabs.count(); ++tab)
        if (tabs.isTabVisible(tab))
            visible << tabs.tabText(tab);
    EXPECT_THAT(visible, ElementsAre("Data", "Alpha Tag Options", "Trunk Options"));
    for (const char* name : {"menus", "sweep_button", "debug_box"})
        EXPECT_FALSE(the(name).isVisible()) << name;
}

TEST_F(HiddenImportTools, AMissingModelCodeIsToldOfAtTheOpening)
{
    for (const int sub_model : {1500, 0}) {
        // Has to be set before open(), which hands the memory to the new window.
        memory.model = {.modelnumber = 0, .modelnumber2 = sub_model};
        open();
        // The message comes through the event loop, so it must be let in before the next round
        // destroys this window.
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(messages.texts(), ElementsAre("Please define modelnumber2.", "Please define modelnumber."));
}

TEST_F(HiddenImportTools, TheDebugBoxDeletesTheLogAndTheDescription)
{
    log_in(*window);
    QTest::mouseClick(&the("user_caption"), Qt::RightButton);
    QTest::mouseClick(&the("debug_box"), Qt::RightButton);
    QTest::mouseClick(&the("debug_box"), Qt::RightButton);
    // The file is there for the first deletion only, so the repeated one ends in "file not found".
    const QString deleting = "deleting wsdl: " + setup.wsdl_file();
    EXPECT_THAT(messages.texts(), ElementsAre(deleting, deleting, "file not found"));

    messages.shown.clear();
    const QString log = SpecialFolderPath(SpecialFolder::documents) + "/soaplog.txt";
    // Two clicks leave the box as it was, so each call includes one change to ticked.
    const auto tick_and_untick = [&] {
        click("debug_box");
        click("debug_box");
    };
    ASSERT_TRUE(QDir().mkpath(log)); // a folder cannot be deleted as a file
    // Nothing may be reported for the folder: the list at the end has a single "Log file
    // deleted.", which belongs to the real file.
    tick_and_untick();
    ASSERT_TRUE(QDir().rmdir(log) && write_file(log, "old"));
    tick_and_untick();
    EXPECT_FALSE(QFile::exists(log));

    // Left ticked while the window closes; the next window then shows the box at once and warns
    // after opening.
    click("debug_box");
    window->close();
    open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(the("debug_box").isVisible());
    EXPECT_THAT(messages.texts(), ElementsAre("Log file deleted.", "Warning running debug mode!"));
}

TEST_F(HiddenImportTools, LoadAndSaveXml)
{
    // Handed out in order, two to loading and two to saving; the third save finds none left. "out"
    // gets its suffix when saved, and none.xml and the missing folder "no" give the two messages.
    file_dialogs.choices = {write("in.xml", "<a>\r\n<b>\n</a>\r\n"), path("none.xml"), path("out"),
                            path("no/out.xml")};
    trigger("load_xml_action");
    trigger("load_xml_action");
    // A new window on the same document: the text loaded before must still be there to save.
    open();
    trigger("save_xml_action");
    trigger("save_xml_action");
    trigger("save_xml_action"); // cancelled
    EXPECT_EQ(contents("out.xml"), "<a><b>\r\n</a>\r\n");
    EXPECT_THAT(messages.texts(), ElementsAre(HasText("Load XML: 53 - "), HasText("Save XML: ")));
}

TEST_F(HiddenImportTools, TheSweepLoadsOneSystemAfterTheOther)
{
    log_in(*window);
    press("sweep_button");
    QStringList systems;
    // Set after the sweep has started, so it records just the systems asked for when the timer
    // runs out.
    service.on_request = [&](const DirectoryRequest& request) {
        if (request.operation == "getTrsSites")
            systems << request.parameter("sid");
    };
    expire("sweep_timer");
    expire("sweep_timer");
    // The same button ends the sweep, which the stopped timer below confirms.
    press("sweep_button");
    EXPECT_THAT(systems, ElementsAre("1", "2"));
    EXPECT_FALSE(the<QTimer>("sweep_timer").isActive());
}

TEST_F(HiddenImportTools, TagButtonsShowWhatTheCountyHasButFilterNothing)
{
    const auto colour = [&](int tag) {
        return the(QString("tag_%1_button").arg(tag)).palette().color(QPalette::Button).name();
    };
    go_to_alder_county(*window);
    click("conventional_option");
    press("all_on_button");
    press("tag_4_button");
    // Tag 4 was switched off again and is grey. 1 and 2 are both on, and their two greens tell a
    // tag the county has from one it lacks.
    EXPECT_THAT((QStringList{colour(1), colour(2), colour(4)}), ElementsAre("#00c000", "#80ff80", "#808080"));

    press("all_off_button");
    click("frequency_select_all");
    press("apply_button");
    // Applying loads the list anew, so the ticks are gone, but all seven rows are back although
    // every tag is off.
    EXPECT_EQ(text("count_label"), "0 / 7");
    EXPECT_EQ(requests("getSubcatFreqs"), 3);

    list_system("Westmark State Radio / Motorola");
    press("apply_button");
    EXPECT_EQ(requests("getTrsTalkgroups"), 2);
    EXPECT_THAT(text("trunk_facts_label"),
                testing::AllOf(HasText("System ID: A102"), HasText("Band Plan: UHF")));
}

TEST_F(HiddenImportTools, TheScanListsTickedAreListed)
{
    press("scan_list_3");
    press("scan_list_1");
    // In order of number, not in the order pressed.
    EXPECT_EQ(text("scan_lists_label"), "-1-3");
}

TEST_F(HiddenImportTools, SideRequestsLeaveTheBrowserWhereItIs)
{
    DirectoryBrowser browser(messages, clock, setup, 1);
    browser.Reload_DBase(); // without an account
    browser.log_in({DirectoryService::username, DirectoryService::password});
    browser.look_up_zip("12345");
    browser.Reload_DBase();
    EXPECT_EQ(requests("wsdl"), 2);

    EXPECT_EQ(browser.find_county(110), Position{});
    browser.choose_view(BrowseType::agencies);
    EXPECT_EQ(browser.state().systems.rows.back().text, "Alder Schools");
}

TEST(ListCopy, IsTabSeparatedText)
{
    QTreeWidget list;
    list.setHeaderLabels({"Base", "OffSet", "Step"});
    // The list takes ownership of the items, so they are not deleted here.
    list.addTopLevelItems(
        {new QTreeWidgetItem({"406", "380", "12.5"}), new QTreeWidgetItem({"410", "560", "25"})});
    list.topLevelItem(1)->setSelected(true);

    // By default every row is copied, selected or not. The header line has a tab after its last
    // title; the rows have none.
    EXPECT_TRUE(list_CopyToClip(list));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Base\tOffSet\tStep\t\r\n406\t380\t12.5\r\n410\t560\t25\r\n");
    // last_column works as a count: 2 gives Base and OffSet.
    EXPECT_TRUE(list_CopyToClip(list, {.with_header = false, .last_column = 2, .all_rows = false}));
    // A fourth column does not exist, so the call fails and must leave the clipboard as the call
    // before set it, which the next line checks.
    EXPECT_FALSE(list_CopyToClip(list, {.last_column = 4}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "410\t560\r\n");
}

} // namespace
} // namespace qav::test
