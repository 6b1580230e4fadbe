/*
 * Opens the trunking editors and the memory manager by their commands and checks when an edit
 * counts as a change and whether it outlasts saving and opening. Dialogs are worked by handlers
 * registered beforehand, and an editor's handler in turn registers the one for the manager that it
 * opens. The application is neither started nor shown; triggering the commands is enough.
 */
#include "app/application.h"

#include "support/sandbox.h"
#include "support/user.h"

#include <QAction>
#include <QClipboard>

namespace qav::test {
namespace {

struct TrunkCommands : SandboxTest {
    void run(Command command, const QString& window, std::function<void(QWidget&)> use)
    {
        when_open(window, std::move(use));
        app.window.bars().entry(command).trigger();
    }

    /// From within an editor, with the "Data:" boxes that it ticks.
    static void copy_to_second_bank(QWidget& editor)
    {
        when_open("editmenu", [](QWidget& manager) {
            choose(manager, "to_list", "2: Bank: 2");
            click(manager, "ok_button");
        });
        click(editor, "banks_button");
    }

    Application application{platform, settings};
    Workspace& app = application.workspace();
};

TEST_F(TrunkCommands, LookingChangesNothing)
{
    // Gives the windows no input at all, so a changed mark could come only from opening or closing
    // them.
    const auto look = [](QWidget&) {};
    run(Command::talkgroups, "trtags", look);
    run(Command::trunk_settings, "trunkconfig", look);
    run(Command::move_channels, "editmenu", look);
    run(Command::move_banks, "editmenu", look);
    EXPECT_FALSE(app.document.data_changed());
}

TEST_F(TrunkCommands, EditsCountAsChangesAndSurviveSaveAndOpen)
{
    run(Command::trunk_settings, "trunkconfig", [this](QWidget& editor) {
        EXPECT_TRUE(app.editor_open);
        choose(editor, "type_list", "Motorola Type 1 ");
        choose(editor, "preset_list", "Preset 8");
        copy_to_second_bank(editor);
    });
    EXPECT_TRUE(app.document.data_changed());
    file_dialogs.choices = {path("trunk.mem")};
    ASSERT_TRUE(app.files.save());

    run(Command::talkgroups, "trtags", [](QWidget& editor) {
        QGuiApplication::clipboard()->setText("100-1,\"X\"\tFire, \"North\"\n200-2\tEMS");
        click(editor, "paste_button");
        // Copies while the editor is still open and before its OK, so the copy has to take along
        // the entries that were just pasted.
        copy_to_second_bank(editor);
        click(editor, "ok_button");
    });
    EXPECT_TRUE(app.document.data_changed());
    ASSERT_TRUE(app.files.save());

    // Empties the table in memory, so that what is checked below can come only from the file.
    app.document.change([](Programming& tables) { tables = {}; });
    ASSERT_TRUE(app.files.open_memfile(path("trunk.mem")));
    const Programming& opened = app.document.read();
    // Index 1 is the second bank, the target of the copies, so these values have been through the
    // editor, the manager and the file.
    EXPECT_EQ(opened.trunk_types[1], "2");
    EXPECT_EQ(opened.trunk_config[1][0][7], "4");
    // Quotation marks become spaces and commas stay. The id 100-1,"X" turns into "100-1, X",
    // without a space at its end, while the tag keeps the one left by its closing mark.
    EXPECT_EQ(opened.tg_table[1][1], (Talkgroup{"100-1, X", "Fire,  North ", "0", "0"}));
    EXPECT_EQ(opened.tg_table[1][2].tag, "EMS");
}

} // namespace
} // namespace qav::test
