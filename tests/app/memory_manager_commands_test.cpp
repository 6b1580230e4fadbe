/*
 * Tests how far undo may go after the memory manager has copied, moved or swapped banks or
 * channels. Undo works bank by bank, so taking back one side of a change that spans two banks
 * would lose or double a channel. The tests start from refilled banks, run the manager, undo in A
 * and then in B, and read the tags that are left.
 */
#include "app/application.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QAction>

namespace qav::test {
namespace {

/// Banks A and B hold one channel each, tagged "a" and "b". Both have an undo snapshot, and A is shown.
struct MemoryManagerCommands : SandboxTest {
    MemoryManagerCommands() { refill(); }

    void refill()
    {
        // Bank A comes last so that it is the one shown afterwards. The tab in the pasted text
        // puts frequency and tag into neighbouring cells, and pasting is what creates the undo
        // step.
        for (const int bank : {1, 0}) {
            sheet.switch_bank(bank);
            sheet.grid().select({1, 1});
            sheet.grid().paste(bank == 0 ? "146.52\ta" : "155\tb");
        }
    }

    static void use_banks(QWidget& manager, const QString& option)
    {
        click(manager, option);
        choose(manager, "to_list", "2: Bank: 2");
        click(manager, "ok_button");
    }

    // Tries undo in A and then in B and joins the tags of their first channels, so ",a" means that
    // A is empty and B holds "a". It leaves bank B shown.
    QString tags_after_undo_in_both()
    {
        QStringList tags;
        for (const int bank : {0, 1}) {
            sheet.switch_bank(bank);
            app.window.bars().run(Command::undo);
            tags << sheet.grid().text({1, column_of(Field::tag)});
        }
        return tags.join(u',');
    }

    Application application{platform, settings};
    Workspace& app = application.workspace();
    Sheet& sheet = app.window.sheet();
};

TEST_F(MemoryManagerCommands, UndoTakesBackACopyButNeverHalfAMoveOrSwapOfBanks)
{
    // Holds the option, whether undo is offered afterwards, and the tags after trying it in both
    // banks. The copy goes back to "a,b"; the move stays at ",a" and the swap at "b,a", because
    // undo must not touch them.
    const std::tuple<QString, bool, QString> cases[] = {
        {"copy_option", true, "a,b"}, {"move_option", false, ",a"}, {"swap_option", false, "b,a"}};
    for (const auto& [option, offered, tags] : cases) {
        refill();
        when_open("editmenu", [option = option](QWidget& manager) { use_banks(manager, option); });
        app.window.bars().run(Command::move_banks);
        EXPECT_EQ(app.window.bars().entry(Command::undo).isEnabled(), offered) << option;
        EXPECT_EQ(tags_after_undo_in_both(), tags) << option;
    }
}

TEST_F(MemoryManagerCommands, UndoTakesBackASwapOfChannelsOnlyWithinTheBank)
{
    // Channel 2 lies in the same bank as channel 1, so that swap is undone as a whole. Channel 51
    // is the first of bank B, so that swap stays in force.
    const std::pair<QString, QString> cases[] = {{"2: Empty", "a,b"}, {"51: 155.0000  b", "b,a"}};
    for (const auto& [target, tags] : cases) {
        refill();
        when_open("editmenu", [target = target](QWidget& manager) {
            click(manager, "all_banks_option");
            click(manager, "swap_option");
            choose(manager, "to_list", target);
            click(manager, "ok_button");
        });
        app.window.bars().run(Command::move_channels);
        EXPECT_EQ(tags_after_undo_in_both(), tags) << target;
    }
}

TEST_F(MemoryManagerCommands, ASwapFromWithinATrunkEditorIsNotHalfUndoneEither)
{
    when_open("trunkconfig", [](QWidget& editor) {
        // The manager opens from within the editor, so its handler has to be registered before the
        // button is clicked.
        when_open("editmenu", [](QWidget& manager) {
            click(manager, "frequencies_box");
            use_banks(manager, "swap_option");
        });
        click(editor, "banks_button");
    });
    app.window.bars().run(Command::trunk_settings);
    EXPECT_EQ(tags_after_undo_in_both(), "b,a");
}

} // namespace
} // namespace qav::test
