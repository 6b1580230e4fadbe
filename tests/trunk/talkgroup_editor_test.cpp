/*
 * Drives the talkgroup editor window with simulated keys and clicks, then checks what reached the
 * programming data. A test seeds that data first and then calls open(), since the window is built
 * from it and the control helpers dereference an optional that is empty until then. Grid edits
 * reach programming through OK or the banks button, so stored() tells pending work from committed
 * work. Scripts for child dialogs are registered with when_open before the click that opens them.
 */
#include "trunk/ui/talkgroup_editor.h"

#include "platform/registry.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTest>

namespace qav::test {
namespace {

struct TalkgroupEditorTest : SandboxTest {
    void open(int cur_bank = 0)
    {
        // emplace destroys the previous window before it builds the next, so one test can open
        // several in turn. The lambda looks up manage_banks at call time; a test must assign it
        // before the banks button is clicked, because calling an empty std::function throws.
        window.emplace(programming, settings, messages, cur_bank, [this](QWidget*) { manage_banks(); });
        show(*window);
    }

    GridView& grid() const { return control<GridView>(*window, "talkgroup_grid"); }
    QTabBar& tabs() const { return control<QTabBar>(*window, "bank_tabs"); }
    QString label(const QString& name) const { return control<QLabel>(*window, name).text(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&grid(), key, modifiers);
    }
    void double_click_beside_the_columns()
    {
        // Two pixels from the right edge lies past the columns, so the current column decides the
        // effect: a flag column toggles its flag, the id column opens the list names.
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, {grid().viewport()->width() - 2, 5});
    }

    const Talkgroup& stored(int bank, int row) const { return programming.tg_table[bank][row]; }

    std::function<void()> manage_banks;
    std::optional<TalkgroupEditor> window;
};

TEST_F(TalkgroupEditorTest, OkStoresWhatWasTypedUnderEveryTabAndCancelNothing)
{
    programming.trunk_types[3] = "1";
    // Cancel comes first, so the check for an empty slot in the second round also proves that the
    // first round stored nothing.
    for (const QString closing : {"cancel_button", "ok_button"}) {
        open(3);
        EXPECT_EQ(label("type_label"), "Motorola Type 2");
        QTest::keyClicks(&grid(), "48\tFIRE");
        QTest::keyClick(&tabs(), Qt::Key_Right);
        EXPECT_EQ(label("type_label"), "");
        QTest::keyClicks(&grid(), "EMS");
        EXPECT_EQ(stored(3, 1), Talkgroup());
        click(*window, closing);
    }
    EXPECT_EQ(stored(3, 1), (Talkgroup{"000048", "FIRE", "0", "0"}));
    EXPECT_EQ(stored(4, 1).tag, "EMS");
}

TEST_F(TalkgroupEditorTest, TheBoxesFollowAndEditTheCurrentLine)
{
    programming.trunk_types[0] = "8";
    programming.tg_table[0][2] = {"001007", "Taxi", "1", "0"};
    open(dummy_bank);
    press(Qt::Key_Down);
    EXPECT_EQ(control<QLineEdit>(*window, "tag_box").text(), "Taxi");
    EXPECT_EQ(label("id_length_label"), "6");

    // For LTR, 1-x2 loses its hyphen and letter, and 12 becomes area 0, repeater 01, user 012. The
    // tag loses its comma and quote, which leaves 19 letters, and is cut to 16.
    for (const auto& [box, text] : {std::pair("id_box", "1-x2"), {"tag_box", "a,\"bcdefghijklmnopqrs"}}) {
        type_into(*window, box, text);
        QTest::keyClick(&control(*window, box), Qt::Key_Return);
    }
    click(*window, "record_box");
    click(*window, "beep_box");
    click(*window, "ok_button");
    EXPECT_EQ(stored(0, 2), (Talkgroup{"001012", "abcdefghijklmnop", "0", "1"}));
}

TEST_F(TalkgroupEditorTest, TheClipboardKeysWorkOnTheSelection)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText("100\tFIRE\r\n200\tEMS\r\n");
    open();
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_X, Qt::ControlModifier);
    press(Qt::Key_Down);
    press(Qt::Key_C, Qt::ControlModifier); // an empty cell
    EXPECT_EQ(clipboard.text(), "100\tFIRE\n200\tEMS");

    // The clipboard still holds the block cut above, which now goes into rows 2 and 3. Right
    // reduces the selection to the tag of row 2, so Delete erases FIRE but not EMS.
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Right);
    press(Qt::Key_Delete);
    click(*window, "ok_button");
    EXPECT_EQ(stored(0, 1).id + '|' + stored(0, 2).id + '|' + stored(0, 2).tag + '|' + stored(0, 3).tag,
              "|100||EMS");
}

TEST_F(TalkgroupEditorTest, TagsAreReplacedAndCentredInTheBankShown)
{
    programming.tg_table[0][1].tag = "fd FD FD";
    programming.tg_table[0][2].tag = "FD 4567890123456";
    programming.tg_table[1][1].tag = "FD";
    open();
    when_open("vervangtrunk", [](QWidget& dialog) {
        type_into(dialog, "find_box", "FD");
        type_into(dialog, "replacement_box", "Fire");
        click(dialog, "apply_button");
    });
    click(*window, "replace_button");
    click(*window, "center_button");
    click(*window, "ok_button");
    // Case counts and only the first match in a tag is replaced, so fd and the last FD stay. The
    // 10 characters are centred in 16 with (16 - 10) / 2 = 3 leading spaces.
    EXPECT_EQ(stored(0, 1).tag, "   fd Fire FD");
    EXPECT_EQ(stored(0, 2).tag, "Fire 45678901234");
    EXPECT_EQ(stored(0, 3).tag, "");
    EXPECT_EQ(stored(1, 1).tag, "FD");
}

TEST_F(TalkgroupEditorTest, ReplaceWithNothingToFindChangesNoTagAndSaysSo)
{
    programming.tg_table[0][1].tag = "FD 4567890123456";
    open();
    when_open("vervangtrunk", [](QWidget& dialog) {
        type_into(dialog, "replacement_box", "Fire");
        click(dialog, "apply_button");
    });
    click(*window, "replace_button");
    click(*window, "ok_button");
    EXPECT_EQ(stored(0, 1).tag, "FD 4567890123456");
    EXPECT_EQ(messages.texts(), QStringList{"Find What is empty, so no tag was changed."});
}

TEST_F(TalkgroupEditorTest, EscClosesOnlyWhileNothingWouldBeLost)
{
    programming.tg_table[1][1].id = "48";
    const auto still_open_after = [this](const std::function<void()>& work) {
        open();
        work();
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        return window->isVisible();
    };
    const auto next_bank = [this] { QTest::keyClick(&tabs(), Qt::Key_Right); };
    EXPECT_FALSE(still_open_after(next_bank));
    EXPECT_TRUE(still_open_after([&] { type_into(*window, "tag_box", "FIRE"); }));
    // The edit lies in bank 0 while bank 1 is shown, so the check has to look beyond the visible
    // bank.
    EXPECT_TRUE(still_open_after([&] {
        press(Qt::Key_7);
        next_bank();
    }));
}

TEST_F(TalkgroupEditorTest, BesideTheColumnsLieTheFlagsAndTheListNames)
{
    open();
    EXPECT_FALSE(control(*window, "list_names_button").isVisible());
    QTest::keyClicks(&grid(), "\t\t");
    double_click_beside_the_columns();
    EXPECT_TRUE(control<QCheckBox>(*window, "record_box").isChecked());

    QTest::keyClicks(&grid(), "\t\t");
    when_open("listtags", [](QWidget& dialog) {
        type_into(dialog, "name_box_1", "Fire");
        // Escape must leave this dialog open, as the OK that follows still has to store the name.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        click(dialog, "ok_button");
    });
    press(Qt::Key_Return);
    EXPECT_EQ(programming.scanlist_names[0][0], "Fire");
}

TEST_F(TalkgroupEditorTest, ListNamesOutliveCancel)
{
    programming.scanlist_names[9].fill("old");
    open(9);
    when_open("listtags", [](QWidget& dialog) {
        // Centring acts on the box last typed in: FD gets (17 - 2) / 2 = 7 leading spaces, while
        // Dummy stays flush left.
        click(dialog, "default_button");
        type_into(dialog, "name_box_1", "F,\"D");
        click(dialog, "center_button");
        type_into(dialog, "name_box_2", "123456789012345678");
        // setText bypasses the filter on typed keys, so the quotes get in and are turned into
        // spaces when stored.
        control<QLineEdit>(dialog, "name_box_3").setText("\"pasted\"");
        click(dialog, "ok_button");
    });
    double_click_beside_the_columns();
    click(*window, "cancel_button");

    const auto& names = programming.scanlist_names[9];
    EXPECT_THAT(
        (std::array{names[0], names[1], names[2], names[9], names[dummy_list]}),
        testing::ElementsAre("       FD", "12345678901234567", " pasted ", "Bank 10 List 10", "Dummy"));
}

TEST_F(TalkgroupEditorTest, UndoAndCaptionsDoNotOutliveTheMemoryManager)
{
    manage_banks = [this] {
        // The window commits before it calls the memory manager: the sort took 5 from row 7 to row
        // 1, and that is already stored.
        EXPECT_EQ(stored(0, 1).id, "5");
        std::swap(programming.tg_table[0], programming.tg_table[1]);
        programming.bank_names[0] = "R&D";
        programming.trunk_types[0] = "2";
    };
    programming.tg_table[0][7].id = "5";
    programming.tg_table[1][3].id = "100-1";
    open();
    EXPECT_FALSE(control(*window, "undo_button").isEnabled());
    click(*window, "sort_0_9_button");
    EXPECT_TRUE(control(*window, "undo_button").isEnabled());
    click(*window, "banks_button");

    // Undoing the sort now would put old rows over the swapped bank.
    EXPECT_FALSE(control(*window, "undo_button").isEnabled());
    // A single ampersand marks a shortcut in a Qt tab caption, so it is doubled to be shown.
    EXPECT_EQ(tabs().tabText(0), "A: R&&D");
    EXPECT_EQ(label("type_label"), "Motorola Type 1");
    click(*window, "ok_button");
    EXPECT_EQ(stored(0, 3).id, "100-1");
    EXPECT_EQ(stored(1, 1).id, "5");
}

TEST_F(TalkgroupEditorTest, AnAppliedMoveShowsEvenAfterCancel)
{
    open();
    QTest::keyClicks(&grid(), "1234\tFIRE");
    when_open("editrunk", [](QWidget& dialog) {
        EXPECT_FALSE(control(dialog, "apply_button").isEnabled());
        choose(dialog, "from_list", "1 - 1 : 1234 - FIRE");
        choose(dialog, "to_list", "3 - 3 :  - ");
        click(dialog, "move_option");
        click(dialog, "apply_button");
        EXPECT_FALSE(control(dialog, "apply_button").isEnabled());
        EXPECT_EQ(control(dialog, "to_list").property("currentText").toString(), "3 - 3 : 1234 - FIRE");
        click(dialog, "cancel_button");
    });
    click(*window, "ids_button");
    click(*window, "ok_button");
    EXPECT_EQ(stored(0, 1).id, "");
    EXPECT_EQ(stored(0, 23).tag, "FIRE");
}

TEST_F(TalkgroupEditorTest, KeepsItsHeightWithinTheScreen)
{
    // The setting counts fifteenths of a pixel: 6000 / 15 = 400, and 450 * 15 = 6750.
    WriteSetting("trunkheight", "6000");
    open();
    EXPECT_EQ(window->height(), 400);
    window->resize(window->width(), 450);
    window->close();
    EXPECT_EQ(ReadSetting("trunkheight", ""), "6750");

    // Too large for a 32-bit int, yet the height must still end up within the screen.
    WriteSetting("trunkheight", "99999999999");
    open();
    EXPECT_LE(window->height(), window->screen()->size().height());
}

} // namespace
} // namespace qav::test
