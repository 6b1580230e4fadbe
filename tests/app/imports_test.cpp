#include "app/application.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace qav::test {
namespace {

struct ImportCommands : SandboxTest {
    ImportCommands() { application.start(); }

    void run(Command command) { app.window.bars().entry(command).trigger(); }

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
