/*
 * Exercises the ways in which outside data reaches the frequency table, and the CSV export that
 * takes it out again, through the commands of a started main window. File choices, message answers
 * and dialog handlers are queued before the command that uses them. Several tests leave a text
 * unconfirmed in the grid first, to see that an import or export takes it into account and that
 * undo goes back exactly as far as it should.
 */
#include "app/application.h"
#include "files/memory_file.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTabBar>
#include <QTest>

namespace qav::test {
namespace {

struct ImportCommands : SandboxTest {
    ImportCommands()
    {
        application.start();
        show(app.window);
    }

    void run(Command command) { app.window.bars().entry(command).trigger(); }

    /// Without Enter, so that the text is in the grid alone.
    void type(const QString& text) { QTest::keyClicks(&control(app.window, "memtabel"), text); }
    // Column 1 is the frequency, and row 1 is the first channel of the bank that is shown.
    QString shown_frequency(int row) { return app.window.sheet().grid().text({row, 1}); }

    Application application{platform, settings};
    Workspace& app = application.workspace();
};

TEST_F(ImportCommands, CaughtFrequencyReachesTheTableAndTheExport)
{
    run(Command::frequency_catcher);
    for (const char* page : {"Old page 460.1", "Fire 154.4300"}) {
        QGuiApplication::clipboard()->setText(page);
        click(control(app.window, "info2"), "import_button");
    }
    // Both catches must end up in one window; the steps below could not tell two of them apart.
    ASSERT_EQ(app.window.findChildren<QWidget*>("csvfile").size(), 1);
    click(control(app.window, "info2"), "close_button");

    const QWidget& import_window = control(app.window, "csvfile");
    click(import_window, "add_all_button");
    click(import_window, "to_table_button");
    EXPECT_TRUE(app.document.data_changed());

    file_dialogs.choices = {path("bank.csv")};
    when_open("expcsvd", [](QWidget& dialog) { click(dialog, "ok_button"); });
    run(Command::export_csv);
    const QByteArrayList lines = contents("bank.csv").split('\n');
    EXPECT_THAT(lines.value(1), HasText("154.4300"));
    EXPECT_THAT(lines.value(2), HasText("Empty"));
}

TEST_F(ImportCommands, CaughtFrequencyIsShownBesideWhatWasJustTypedAndUndoneAlone)
{
    QGuiApplication::clipboard()->setText("154.43");
    run(Command::frequency_catcher);
    click(control(app.window, "info2"), "import_button");
    const QWidget& import_window = control(app.window, "csvfile");
    click(import_window, "add_all_button");
    // Row 1 is left to the text typed next, so the caught frequency goes into row 2.
    type_into(import_window, "start_box", "2");

    type("146.52");
    click(import_window, "to_table_button");
    EXPECT_EQ(shown_frequency(1), "0146.5200");
    EXPECT_EQ(shown_frequency(2), "0154.4300");

    // The typed text and the import are separate undo steps: one undo empties row 2 and leaves row
    // 1 alone.
    run(Command::undo);
    EXPECT_EQ(shown_frequency(1), "0146.5200");
    EXPECT_EQ(shown_frequency(2), "");
}

// The bank holds nothing but the unconfirmed text, and that must be enough for the question
// whether to overwrite it. Undo then has to bring back that text and not an empty row.
TEST_F(ImportCommands, BankImportAsksAboutWhatWasJustTypedAndUndoBringsItBack)
{
    programming.channel(1)[Field::frequency] = "0460.0250";
    ASSERT_TRUE(save_memfile(path("other.mem"), programming, true));
    file_dialogs.choices = {path("other.mem")};
    messages.answers = {Answer::yes};

    type("146.52");
    when_open("i2cpart", [](QWidget& dialog) {
        click(dialog, "destination_0");
        click(dialog, "ok_button");
    });
    run(Command::import_channels);
    EXPECT_THAT(messages.texts(), testing::ElementsAre(HasText("Bank is not empty!")));
    EXPECT_EQ(shown_frequency(1), "0460.0250");

    run(Command::undo);
    EXPECT_EQ(shown_frequency(1), "0146.5200");
}

TEST_F(ImportCommands, ExportHoldsWhatWasJustTyped)
{
    type("146.52");
    file_dialogs.choices = {path("bank.csv")};
    when_open("expcsvd", [](QWidget& dialog) { click(dialog, "ok_button"); });
    run(Command::export_csv);
    // The newline in front ties the match to the start of a row, and 0146.5200 shows that the
    // typed 146.52 was put into its usual form on the way.
    EXPECT_THAT(contents("bank.csv"), HasText("\n1,1,0146.5200,"));
}

TEST_F(ImportCommands, Series780FileReplacesGridAndTabs)
{
    // All 500 channels and all 12 names are alike, so it makes no difference which of them ends up
    // in the row and the tab that are checked.
    const QByteArray channels = QByteArray("1,0460.0250,,,,,,,,,,,\n").repeated(500);
    const QByteArray names = QByteArray("#$BT0 Fire\n").repeated(12);
    file_dialogs.choices = {write("780.mem", "QAV780 V1.01\n" + channels + " \n" + names)};
    messages.answers = {Answer::no};

    type("146.52");
    run(Command::open_780);
    EXPECT_EQ(control<QTabBar>(app.window, "bank_tabs").tabText(1), "B: Fire");
    run(Command::undo); // which must not reach back into the old table
    // Looked up in the grid and in the document, since an undo that reached too far could leave
    // the two with different contents.
    EXPECT_EQ(shown_frequency(1), "0460.0250");
    EXPECT_EQ(app.document.read().channel(1)[Field::frequency], "0460.0250");
}

// No file choice is queued, so each file dialog counts as cancelled. The four requests prove that
// all four commands got as far as asking.
TEST_F(ImportCommands, CancelledImportLeavesNothingToSave)
{
    for (const Command command :
         {Command::import_icf, Command::import_channels, Command::import_talkgroups, Command::open_780})
        run(command);
    EXPECT_EQ(file_dialogs.requests.size(), 4);
    EXPECT_FALSE(app.document.data_changed());
}

} // namespace
} // namespace qav::test
