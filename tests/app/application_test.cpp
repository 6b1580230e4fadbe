/*
 * Runs the whole application in a sandbox folder and checks the files, messages and windows that
 * come of it. Program::start builds an Application from what lies in that folder, so a second call
 * within a test acts as a restart. Message boxes and file dialogs are scripted: a test queues
 * answers and choices before the step that asks for them, then compares the recorded texts.
 */
#include "app/application.h"
#include "files/memory_file.h"
#include "platform/registry.h"
#include "startup/settings_files.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace qav {

struct Program : test::SandboxTest {
    /// Starts anew from what the last run has left in the folder.
    Workspace& start()
    {
        // The settings are read first; then emplace destroys the previous Application before it
        // builds the new one. A Workspace reference from an earlier start is dangling after this.
        application.emplace(platform, *load_settings(platform.folder));
        application->start();
        test::show(application->workspace().window);
        return application->workspace();
    }

    bool close(std::deque<Answer> answers)
    {
        // Replaces the queue, so answers left over from an earlier attempt cannot slip into this
        // one.
        messages.answers = std::move(answers);
        // False when the window refused to close, which is how the tests see that the user was
        // kept in the program.
        return application->workspace().window.close();
    }

    static void edit(Workspace& app)
    {
        // Goes through the document's change function, so the table counts as changed and closing
        // asks about saving.
        app.document.change([](Programming& tables) {
            tables.channel(1)[Field::frequency] = "0146.5200";
            tables.bank_names[0] = "Fire";
        });
    }

    std::optional<Application> application;
};

TEST_F(Program, WritesItsFilesAtExitEvenWhenTheTableIsGivenUp)
{
    edit(start());
    // The first answer confirms the exit and the second declines to save. The edit must still
    // reach lastused.sav, from which the restart below brings back the name "Fire".
    ASSERT_TRUE(close({Answer::ok, Answer::no}));
    EXPECT_EQ(messages.texts(), QStringList({"Exit QAV898T ?", "Save data?"}));
    for (const char* name : {"setup.ini", "defdata.ini", "TTYPE.dat"})
        EXPECT_NE(contents(name), "") << name;
    EXPECT_THAT(contents("lastused.sav"), HasText("\n1,\"0146.5200\""));
    EXPECT_EQ(ReadSetting("backdir", ""), directory.path());
    EXPECT_EQ(start().document.read().bank_names[0], "Fire");
}

TEST_F(Program, StaysOpenUnlessTheTableWasSavedOrGivenUp)
{
    // One session serves all the attempts: each refused close must leave the window open with the
    // edit still unsaved, or the next attempt would not be asked the same questions.
    edit(start());
    EXPECT_FALSE(close({Answer::cancel}));
    EXPECT_FALSE(close({Answer::ok, Answer::cancel}));
    EXPECT_FALSE(close({Answer::ok, Answer::yes})); // Save As is cancelled
    // Now a name is chosen, but its folder does not exist, so the save itself fails.
    file_dialogs.choices = {path("no such folder/a.mem")};
    EXPECT_FALSE(close({Answer::ok, Answer::yes}));
    // None of the refused attempts may have written the table that belongs to a real exit.
    EXPECT_EQ(contents("lastused.sav"), "");
}

TEST_F(Program, NamesAFileThatItCannotWriteAtExitAndGoesOn)
{
    // Creating a file below names.dat makes names.dat a folder, so writing a file of that name has
    // to fail.
    write("names.dat/in the way", "");
    start();
    // One answer is enough, because nothing was edited and there is no question about saving.
    EXPECT_TRUE(close({Answer::ok}));
    EXPECT_THAT(messages.texts().last(), HasText("names.dat"));
    EXPECT_THAT(contents("setup.ini"), HasText("val3"));
}

TEST_F(Program, SavesOverNothingButAPlainFileWhereverALinkLeads)
{
    Workspace& app = start();
    QWidget& sheet = test::control(app.window, "memtabel");
    // Return also moves on to the next channel, so the second call fills channel 2, as the last
    // check expects. The first save asks for a name; the second goes straight to that name.
    const auto type_and_save = [&sheet](const QString& frequency) {
        QTest::keyClicks(&sheet, frequency);
        QTest::keyClick(&sheet, Qt::Key_Return);
        QTest::keyClick(&sheet, Qt::Key_S, Qt::ControlModifier);
    };
    file_dialogs.choices = {path("t.mem")};
    type_and_save("146.52");
    // Puts a link to a pipe in the place of the saved file, behind the program's back, while the
    // document still goes by the name t.mem.
    ASSERT_TRUE(QFile::remove(path("t.mem")) && QFile::link(make_pipe("pipe"), path("t.mem")));
    type_and_save("155.475");
    file_dialogs.choices = {path("t.mem")};
    messages.answers = {Answer::yes};
    app.window.bars().run(Command::save_as);

    const QString refused = "The file could not be written.\n" + path("t.mem") + ": Not a regular file";
    // Ctrl+S is refused at once. Save As asks about replacing the file first and is refused even
    // after a yes.
    EXPECT_EQ(
        messages.texts(),
        QStringList({refused, path("t.mem") + " already exists.\nDo you want to replace it?", refused}));
    EXPECT_TRUE(is_pipe("pipe"));
    EXPECT_TRUE(QFileInfo(path("t.mem")).isSymLink());
    // A refused save must not mark the table as saved, or the edit could be lost without a
    // question.
    EXPECT_TRUE(app.document.data_changed());
    file_dialogs.choices = {path("elsewhere.mem")};
    app.window.bars().run(Command::save_as);
    EXPECT_FALSE(app.document.data_changed());
    EXPECT_THAT(contents("elsewhere.mem"), HasText("\n2,\"0155.4750\""));
}

TEST_F(Program, LeavesAPipeUnderTheNameOfAFileThatItWritesAtExit)
{
    make_pipe("pipe");
    // Opening a named pipe for writing normally waits for a reader, so a program that followed
    // these links could hang instead of failing.
    for (const char* name : {"lastused.sav", "setup.ini"})
        ASSERT_TRUE(QFile::link(path("pipe"), path(name)));
    edit(start());
    ASSERT_TRUE(close({Answer::ok, Answer::no}));
    // mid(2) skips the exit and save questions. The order in which the two files are reported is
    // left open.
    EXPECT_THAT(messages.texts().mid(2),
                testing::UnorderedElementsAre(HasText("lastused.sav: Not a regular file"),
                                              HasText("setup.ini: Not a regular file")));
    EXPECT_TRUE(is_pipe("pipe"));
    EXPECT_NE(contents("defdata.ini"), "");
}

TEST_F(Program, ComesBackWithItsFileItsPlaceAndItsToolbarsHidden)
{
    write("setup.ini", "[setup]\nloadlast=1\nwindow=1\noption4=1\n");
    write("window.dat", "300\n450\n11250\n7500\n1\n");
    Workspace& first = start();
    edit(first);
    first.window.bars().entry(Command::toggle_toolbars).trigger();
    file_dialogs.choices = {path("town")};
    // With this setup.ini the exit question does not come up, so the only answer goes to the
    // question about saving.
    ASSERT_TRUE(close({Answer::yes}));
    // The first four values come back as they were read; only the last one turns from 1 to 0,
    // through the toolbar toggle.
    EXPECT_EQ(contents("window.dat"), " 300\r\n 450\r\n 11250\r\n 7500\r\n 0\r\n");

    Workspace& second = start();
    EXPECT_EQ(second.window.windowTitle(), "Qavmatic for Uniden BC898T - [ " + path("town.mem") + " ]");
    EXPECT_TRUE(second.document.read().channel(1).in_use());
    EXPECT_FALSE(second.document.data_changed());
    EXPECT_FALSE(second.window.findChild<QToolBar*>()->isVisible());
}

TEST_F(Program, DoesNotOpenOnAScreenThatIsGone)
{
    write("setup.ini", "[setup]\nwindow=1\n");
    // There is no window.dat yet, so the window has no stored place to return to and opens
    // maximized.
    EXPECT_TRUE(start().window.isMaximized());
    // First a position far off the screen, then a size far beyond it; the stored values have to
    // give way both times.
    write("window.dat", "90000\n90000\n11250\n7500\n0\n");
    EXPECT_LT(start().window.x(), 1000);
    write("window.dat", "0\n0\n99999999\n99999999\n0\n");
    EXPECT_LT(start().window.width(), 10000);
}

TEST_F(Program, HoldsBackupsBackWhileAnEditorIsOpen)
{
    write("setup.ini", "[setup]\nbackupdelay=1\n");
    Workspace& app = start();
    QDialog editor;
    // The zero timer fires only once run_editor's event loop runs, so the minute passes while the
    // editor is open. Closing the editor there lets run_editor return.
    QTimer::singleShot(0, [&] {
        application->minute_passed();
        editor.close();
    });
    app.run_editor(editor);
    EXPECT_FALSE(QFile::exists(path("backup")));
    // The same call with no editor open makes the backup, which shows that the delay of 1 was due
    // before as well.
    application->minute_passed();
    EXPECT_EQ(QDir(path("backup")).entryList(QDir::Files).size(), 1);
}

TEST_F(Program, LeavesNoCommandWithoutItsHandler)
{
    Workspace& app = start();
    app.window.sheet().grid().select({1, column_of(Field::tag)}); // Fill Series is for tags only
    for (const QAction* action : app.window.findChildren<QAction*>())
        EXPECT_TRUE(action->isEnabled()) << action->text();
}

TEST_F(Program, StartsANewTableAtItsFirstCell)
{
    Workspace& app = start();
    // A block away from the first cell, so that a selection left in place would show.
    app.window.sheet().grid().select({7, 2}, {9, 4});
    app.window.bars().run(Command::new_file);
    EXPECT_EQ(app.window.sheet().grid().corner(), Cell({1, 1}));
}

TEST_F(Program, HasAHandlerForEveryMenuEntryAndButton)
{
    QStringList disabled;
    for (const QAction* action : start().window.findChildren<QAction*>())
        if (!action->isEnabled() && action->isVisible() && !action->text().isEmpty())
            disabled << action->text();
    EXPECT_EQ(disabled, QStringList("Fill Series")); // it waits for the Tag column
}

TEST_F(Program, HandsTheManualToTheDesktopAndSaysSoWhenThatFails)
{
    CommandBars& bars = start().window.bars();
    bars.run(Command::manual);
    EXPECT_THAT(messages.texts(), testing::ElementsAre(HasText("Manual/qav898t.pdf: No such file")));

    const QString manual = write("Manual/qav898t.pdf", "%PDF");
    const QString no_viewer = write("bin/xdg-open", "#!/bin/sh\nprintf %s \"$1\" >\"$0.got\"\nexit 3\n");
    QFile::setPermissions(no_viewer, QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray search_path = qgetenv("PATH");
    // With only this folder on the path, a real xdg-open cannot be found. The script gets by with
    // the shell's built-in printf.
    qputenv("PATH", path("bin").toLocal8Bit());
    bars.run(Command::manual);
    qputenv("PATH", search_path);
    // The viewer's failure is reported only after its process has ended, so the message has to be
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return messages.texts().last().contains("No PDF viewer"); }));
    EXPECT_EQ(contents("bin/xdg-open.got"), manual.toLocal8Bit());
}

TEST_F(Program, ALongBankNameLeavesEveryWindowOnTheScreen)
{
    Workspace& app = start();
    app.document.change([](Programming& tables) {
        for (QString& name : tables.bank_names)
            name = QString(200, u'W');
    });
    // The import windows take their bank names from a file, so the long names have to be there as
    // well as in the open document.
    ASSERT_TRUE(save_memfile(path("long.mem"), app.document.read(), true));
    const int screen = app.window.screen()->availableGeometry().width();
    const auto fits = [screen](const QWidget& window) {
        const std::string name = window.objectName().toStdString();
        EXPECT_LE(window.minimumSizeHint().width(), screen) << name;
        for (const QComboBox* list : window.findChildren<QComboBox*>())
            for (int item = 0; item < list->count(); ++item) // as its drop-down needs them
                EXPECT_LT(list->fontMetrics().horizontalAdvance(list->itemText(item)), screen / 2) << name;
        for (const QTabBar* tabs : window.findChildren<QTabBar*>())
            for (int tab = 0; tab < tabs->count(); ++tab)
                EXPECT_LT(tabs->tabRect(tab).width(), screen / 2) << name;
    };
    fits(app.window);
    EXPECT_LT(app.window.bars().view_menu().sizeHint().width(), screen / 2);
    const std::pair<Command, QString> windows[] = {
        {Command::send_scanner, "qavcomm8"},     {Command::move_banks, "editmenu"},
        {Command::talkgroups, "trtags"},         {Command::import_channels, "i2cpart"},
        {Command::import_talkgroups, "trcpart"},
    };
    for (const auto& [command, name] : windows) {
        file_dialogs.choices = {path("long.mem")};
        // The checks run inside the callback. Without this flag a window that did not open would
        // pass unchecked.
        bool opened = false;
        test::when_open(name, [&](QWidget& window) {
            opened = true;
            fits(window);
        });
        app.window.bars().entry(command).trigger();
        EXPECT_TRUE(opened) << qPrintable(name);
    }
}

} // namespace qav
