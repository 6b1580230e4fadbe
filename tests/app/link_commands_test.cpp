/*
 * Checks what reading from and sending to the scanner do to the open document: its contents, its
 * name and its changed mark. A simulated scanner is plugged in first, and the document starts with
 * one frequency under the name mine.mem. The run helper clicks a list of controls in the transfer
 * dialog, so with an empty list no transfer is started.
 */
#include "app/application.h"
#include "support/scanner/simulated_scanner.h"
#include "support/user.h"

#include <QAction>
#include <QClipboard>
#include <QTest>

namespace qav::test {
namespace {

struct LinkCommands : SandboxTest {
    LinkCommands()
    {
        scanner.plug_into(*this);
        app.settings.cfg_expert = 1;
        app.document.change([](Programming& tables) { tables.channel(1)[Field::frequency] = "146.52"; });
        // Names the table and leaves it with nothing to save, so that a later changed mark comes
        // from the test.
        app.document.saved_as("mine.mem");
    }

    /// Runs the command, and in its dialog clicks these controls.
    void run(Command command, const QStringList& clicks)
    {
        when_open("qavcomm8", [&](QWidget& dialog) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return scanner.commands().contains("TB J"); }));
            EXPECT_TRUE(app.editor_open);
            for (const QString& name : clicks)
                click(dialog, name);
        });
        // The handler must wait for this dialog's own TB J and not find one from an earlier run,
        // so what was heard is cleared before the command.
        scanner.heard.clear();
        app.window.bars().entry(command).trigger();
    }

    SimulatedScanner scanner;
    Application application{platform, settings};
    Workspace& app = application.workspace();
};

TEST_F(LinkCommands, OnlyAReadThatStartsMakesTheTableUntitled)
{
    app.document.mark_changed();
    messages.answers = {Answer::no};
    run(Command::read_scanner, {});
    EXPECT_EQ(messages.texts(), QStringList("Data is not saved. Save it now?"));
    EXPECT_TRUE(app.document.data_changed());
    EXPECT_EQ(app.document.file_name(), "mine.mem");

    // Takes away the changed mark, so that the second read does not ask about saving.
    app.document.saved_as("mine.mem");
    scanner.memory = sample_memory();
    run(Command::read_scanner, {"all_button", "all_banks_option", "read_button"});
    EXPECT_TRUE(app.document.data_changed());
    EXPECT_TRUE(app.document.is_untitled());
    EXPECT_EQ(app.document.read().channel(3)[Field::frequency], "0156.8000");
    EXPECT_EQ(app.document.read().bank_names[0], "Bank: 1");
}

TEST_F(LinkCommands, SendChecksTheTableFirstAndKeepsItsName)
{
    run(Command::send_scanner, {"frequencies_box", "all_banks_option", "send_button"});
    // The document holds 146.52 without padding; the scanner gets four digits of MHz and four
    // decimals with no point, 01465200.
    EXPECT_EQ(scanner.memory.channel(1).frequency, "01465200");
    EXPECT_EQ(app.document.file_name(), "mine.mem");
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(LinkCommands, CopiedRowsEndInCrLfAfterATransferToo)
{
    run(Command::send_scanner, {});
    show(app.window);
    QWidget& grid = control(app.window, "memtabel");
    // Extends the selection to the empty row below, so that there is a line end to copy at all.
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0146.5200\r\n");
}

} // namespace
} // namespace qav::test
