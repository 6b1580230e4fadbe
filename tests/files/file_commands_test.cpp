/*
 * Drives New, Open, Save, Save As, reopening at start and timed backups against real files in a
 * sandbox folder, with the dialogs scripted. The table, the document and the commands share one
 * state: the document watches the table for edits and holds the file name, and the commands read
 * both to decide whether to ask first. The tests check above all that a refused, cancelled or
 * failed step leaves the edit and the name as they were.
 */
#include "files/backups.h"
#include "files/file_commands.h"
#include "files/memory_file.h"
#include "support/full_table.h"
#include "support/pseudo_terminal.h"
#include "support/sandbox.h"

namespace qav {

struct FileMenu : test::SandboxTest {
    FileMenu()
    {
        // Goes through the document, so that the change is noticed and the tests start with an
        // unsaved, untitled table.
        document.change([](Programming& tables) { tables.channel(1)[Field::frequency] = "146.52"; });
    }

    bool still_holds_the_edit() const { return programming.channel(1).in_use() && document.data_changed(); }

    Document document{programming};
    FileCommands files{document, settings, run_state, platform};
};

TEST_F(FileMenu, SaveAsksForANameOnlyOnceAndChecksTheTable)
{
    file_dialogs.choices = {path("report")};
    EXPECT_TRUE(files.save());
    EXPECT_TRUE(files.save());
    // The queue of choices is empty by now, which counts as a cancelled dialog, so the name from
    // the first save stays.
    EXPECT_FALSE(files.save_as());
    EXPECT_EQ(document.file_name(), path("report.mem"));
    EXPECT_FALSE(document.data_changed());
    // Saving brings the frequency into its full form: 146.52 is written as 0146.5200.
    EXPECT_THAT(contents("report.mem"), HasText("\n1,\"0146.5200\""));

    file_dialogs.choices = {path(".mem")};
    EXPECT_TRUE(files.save_as());
    EXPECT_EQ(document.file_name(), path("ro250.mem"));
}

TEST_F(FileMenu, NewKeepsTheTableUnlessItWasSavedOrGivenUp)
{
    // Cancel stops New at once, the first Yes runs into a cancelled Save As, and the second into a
    // folder that does not exist. In all three cases New has to fail and keep the table.
    messages.answers = {Answer::cancel, Answer::yes, Answer::yes};
    EXPECT_FALSE(files.new_file());
    EXPECT_FALSE(files.new_file()); // Save As is cancelled
    file_dialogs.choices = {path("no such folder/a.mem")};
    EXPECT_FALSE(files.new_file());
    EXPECT_THAT(messages.texts().last(), HasText("no such folder/a.mem"));
    EXPECT_TRUE(still_holds_the_edit());
    EXPECT_TRUE(document.is_untitled());
}

TEST_F(FileMenu, NewEmptiesAllButTypesFipsCodesAndNames)
{
    programming = test::full_table();
    messages.answers = {Answer::no};
    EXPECT_TRUE(files.new_file());
    EXPECT_FALSE(document.data_changed());
    EXPECT_EQ(programming.channels[9][100], Channel::blank("0", " "));
    EXPECT_EQ(programming.tg_table[9][99], Talkgroup());
    EXPECT_EQ(programming.scanlist_names[0][0] + programming.search_ranges[9].tag, "");
    EXPECT_EQ(programming.prio_channels[9], 901);
    EXPECT_EQ(programming.trunk_types[0] + programming.fips_codes[0], "2106001");
    EXPECT_THAT(programming.bank_names[9], HasText("Town"));

    settings.cfg_cleartag = 1;
    // The table is unchanged since the first New, so no question comes and no answer is queued.
    // With the setting on, the bank names go back to their defaults too.
    EXPECT_TRUE(files.new_file());
    EXPECT_EQ(programming.bank_names[9], "Bank 10");
}

TEST_F(FileMenu, OpenReadsWhateverFileWasChosen)
{
    ASSERT_TRUE(save_memfile(path("lastused.sav"), test::full_table(), true));
    run_state.one_bank_read = true;
    messages.answers = {Answer::no};
    file_dialogs.choices = {path("lastused.sav")};
    EXPECT_TRUE(files.open());
    EXPECT_EQ(document.file_name(), path("lastused.sav"));
    EXPECT_EQ(programming.channel(1)[Field::frequency], "0450.0125");
    EXPECT_FALSE(run_state.one_bank_read);
}

TEST_F(FileMenu, AHalfReadFileCanNeverBeSavedOverTheOldOne)
{
    document.saved_as(path("mine.mem"));
    EXPECT_FALSE(files.open_memfile(write("notes.txt", "hello")));
    EXPECT_FALSE(files.open_memfile(write("huge.mem", QByteArray((64 << 20) + 1, ' '))));
    EXPECT_EQ(document.file_name(), path("mine.mem"));
    EXPECT_EQ(programming.channel(1)[Field::frequency], "146.52");
    // The header is valid but the data ends after one channel. What was read stays in the table,
    // but without a file name, so that the next Save has to ask for one and cannot overwrite the
    // fuller file.
    EXPECT_TRUE(files.open_memfile(write("half.mem", "QAV250 MEM V1.01\r\n1,\"0155.0000\"")));
    EXPECT_TRUE(document.is_untitled());
    EXPECT_EQ(programming.channel(1)[Field::frequency], "0155.0000");
}

TEST_F(FileMenu, TheLastFileIsReopenedWhateverItsName)
{
    settings.cfg_loadlast = 1;
    for (const QString name : {"Fire, EMS.mem", "Пожар.mem"}) {
        file_dialogs.choices = {path(name)};
        ASSERT_TRUE(files.save_as());
        files.save_for_next_run();
        ASSERT_TRUE(files.new_file());
        files.save_for_next_run(); // an untitled table leaves the name
        EXPECT_TRUE(files.reopen_last_file());
        EXPECT_EQ(document.file_name(), path(name));
    }
    QFile::remove(document.file_name());
    EXPECT_FALSE(files.reopen_last_file());
    EXPECT_EQ(messages.texts(), QStringList("Not a valid file! Line:  /  /  Error: 53"));
    // A failed reopening also turns the setting off, so the next start does not try the missing
    // file again.
    EXPECT_EQ(settings.cfg_loadlast, 0);
}

TEST_F(FileMenu, RefusesADeviceOrAPipeAtOnce)
{
    const test::PseudoTerminal serial_device;
    serial_device.link_as(directory.path(), 1);
    // Opening a pipe for reading can block until something writes to it, so the file's kind has to
    // be checked before it is opened, or the program would hang.
    make_pipe("pipe.mem");
    messages.answers = {Answer::no};
    file_dialogs.choices = {path("ports/COM1")};
    EXPECT_FALSE(files.open());
    settings.cfg_loadlast = 1;
    write("lastfile.ini", path("pipe.mem").toUtf8() + "\r\n");
    EXPECT_FALSE(files.reopen_last_file());
    // The first text is the question about the unsaved edit, which Open asks and reopening does
    // not.
    EXPECT_EQ(messages.texts().mid(1), QStringList(2, "Not a valid file! Line:  /  /  Error: 75"));
    EXPECT_TRUE(still_holds_the_edit());
}

struct Backup : FileMenu {
    void wait(int minutes)
    {
        while (minutes-- > 0)
            backups.minute_passed(now = now.addSecs(60));
    }

    QStringList made() const { return QDir(path("backup")).entryList(QDir::Files); }

    Backups backups{document, settings, messages};
    QDateTime now{QDate(2012, 3, 7), QTime(13, 35, 9)};
};

TEST_F(Backup, IsMadeAtItsIntervalAndIsNotASave)
{
    wait(29);
    settings.cfg_backena = 0;
    wait(100);
    EXPECT_EQ(made(), QStringList());
    settings.cfg_backena = 1;
    wait(31);
    // The clock starts at 13:35:09 and stands at 15:44:09 after 29 + 100 minutes. The first minute
    // with backups on again makes a copy, and the second copy follows 30 minutes later.
    EXPECT_EQ(made(),
              QStringList({"03-07-2012_15_45_09 membackup.mem", "03-07-2012_16_15_09 membackup.mem"}));
    EXPECT_TRUE(still_holds_the_edit());
}

TEST_F(Backup, ThatFailsIsReportedOnce)
{
    settings.back_dir = path("unmounted");
    // Ninety minutes span three intervals of 30, yet a single message is expected.
    wait(90);
    EXPECT_THAT(messages.texts(), testing::ElementsAre(HasText("unmounted/backup/")));
}

} // namespace qav
