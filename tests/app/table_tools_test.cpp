/*
 * Runs the tools that fill, replace, switch banks on or off and print, through their dialogs in a
 * started main window. A test says what the user does in a dialog, runs the command and then looks
 * at the document, the messages or the printed page. Where the changed mark is tested, saved_as
 * clears it first, so that a mark seen later can only come from the tool.
 */
#include "app/application.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QDialog>
#include <QProcess>
#include <QTest>

namespace qav::test {
namespace {

struct TableToolsTest : SandboxTest {
    TableToolsTest()
    {
        application.start();
        show(app.window);
    }

    void use(Command command, const QString& window_name, std::function<void(QWidget&)> user)
    {
        when_open(window_name, std::move(user));
        app.window.bars().run(command);
    }

    Application application{platform, settings};
    Workspace& app = application.workspace();
};

TEST_F(TableToolsTest, EasyFillTakesTheSelectedRowsAndCanBeUndone)
{
    app.window.sheet().switch_bank(2);
    // Selected upwards, from row 20 to row 10, so the tool has to cope with ends in reverse order.
    // Banks count from 0, so bank 2 begins at channel 101 and these rows are channels 110 to 120.
    app.window.sheet().grid().select({20, 1}, {10, 1});
    use(Command::easy_fill, "easy2", [](QWidget& window) {
        click(window, "frequency_tick");
        click(window, "ok_button");
    });
    for (int number = 101; number <= 150; ++number)
        EXPECT_EQ(app.document.read().channel(number).in_use(), number >= 110 && number <= 120) << number;
    EXPECT_TRUE(app.document.data_changed());

    app.window.bars().run(Command::undo);
    // A single undo has to empty all eleven filled channels.
    EXPECT_FALSE(bank_used(app.document.read(), 2));
}

TEST_F(TableToolsTest, ReplaceAndActiveBanksMarkTheDataOnlyWhenTheyChangeIt)
{
    // Channel 51 is in the second bank, so it is found only when all banks are searched.
    app.document.change([](Programming& tables) { tables.channel(51)[Field::tag] = "Fire"; });
    app.document.saved_as("city.mem");
    for (const QString find : {"Police", "Fire"}) {
        // In the second round this judges the first one: looking for Police finds nothing and must
        // leave no mark. The result for Fire is checked after the loop.
        EXPECT_FALSE(app.document.data_changed());
        use(Command::replace, "vervang", [&](QWidget& window) {
            type_into(window, "find_box", find);
            click(window, "all_banks_option");
            click(window, "apply_button");
        });
    }
    EXPECT_TRUE(app.document.data_changed());

    app.document.saved_as("city.mem");
    // The same click on the search box is first cancelled and then confirmed; the check at the top
    // of the second round shows that cancelling left no mark.
    for (const QString closer : {"cancel_button", "ok_button"}) {
        EXPECT_FALSE(app.document.data_changed());
        use(Command::active_banks, "ACTBANK", [&](QWidget& window) {
            click(window, "search_box_3");
            click(window, closer);
        });
    }
    EXPECT_TRUE(app.document.data_changed());
}

// With an empty search text, QString::replace would insert the replacement around every character,
// so the tool has to refuse and say so. Channel 1 lies in the current bank and channel 51 in the
// next, which gives both scopes a tag that could be spoiled.
TEST_F(TableToolsTest, ReplaceWithNothingToFindChangesNoTagAndSaysSo)
{
    app.document.change([](Programming& tables) {
        tables.channel(1)[Field::tag] = "0123456789ABCDEF";
        tables.channel(51)[Field::tag] = "Fire";
    });
    for (const char* scope : {"current_bank_option", "all_banks_option"}) {
        show(app.window);
        when_open("vervang", [&](QWidget& window) {
            type_into(window, "replacement_box", "x");
            click(window, scope);
            click(window, "apply_button");
        });
        QTest::keyClick(&control(app.window, "memtabel"), Qt::Key_R, Qt::ControlModifier);
    }
    EXPECT_EQ(messages.texts(), QStringList(2, "Find What is empty, so no tag was changed."));
    EXPECT_EQ(app.document.read().channel(1)[Field::tag] + u'/' + app.document.read().channel(51)[Field::tag],
              "0123456789ABCDEF/Fire");
}

TEST_F(TableToolsTest, PrintSeesWhatWasJustTypedAndKeepsItsSetUp)
{
    use(Command::print, "printie", [&](QWidget& window) {
        // Registered inside the print dialog's handler, since the set-up window opens only when
        // the button there is clicked.
        when_open("printer_setup", [&](QWidget& setup) {
            choose(setup, "printers", "Print to File (PDF)");
            type_into(setup, "filename", path("out.pdf"));
            // The handler is given a plain QWidget. The cast is valid only as long as the set-up
            // window is a QDialog.
            static_cast<QDialog&>(setup).accept();
        });
        click(window, "setup_button");
    });
    ASSERT_FALSE(HasFailure()) << "the job might go to a real printer";

    QTest::keyClicks(&control(app.window, "memtabel"), "154.4");
    QTest::keyClick(&control(app.window, "memtabel"), Qt::Key_Return);
    // Opens the print dialog anew without a visit to the set-up, so the page reaches out.pdf only
    // if the chosen printer and file name were kept.
    use(Command::print, "printie", [](QWidget& window) { click(window, "print_button"); });

    QProcess reader;
    reader.start("pdftotext", {"-layout", path("out.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished());
    // The layout's runs of spaces are reduced to one each before the match. The space in front of
    // 1 keeps a row such as 51 from matching.
    EXPECT_THAT(reader.readAllStandardOutput().simplified(), HasText(" 1: 0154.4000 "));
}

} // namespace
} // namespace qav::test
