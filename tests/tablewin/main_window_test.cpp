/*
 * Drives the real main window with simulated keys, mouse clicks, menus and the clipboard, and
 * reads the results from the grid, the document and the status panels. The fixture shows the
 * window once it is built; its helpers find controls by object name, tooltip or caption, so
 * renaming one of these breaks tests. Several steps rely on where the previous one left the
 * cursor, the selection or the clipboard, so their order is part of the test. The last two tests
 * go beyond the window, to a file of column widths and a serial port on a pseudo terminal.
 */
#include "platform/serial_ports.h"
#include "sheet_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/user.h"
#include "tablewin/ui/main_window.h"

#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace qav::test {
namespace {

struct MainWindowTest : SandboxTest {
    MainWindowTest() { show(window); }

    /// To whatever has the keyboard. "\r" is Enter and "\t" Tab.
    static void type(const QString& keys)
    {
        // The focus widget is looked up again for each key, because a Tab or Enter in the text may
        // move the focus.
        for (const QChar key : keys)
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }

    // Sent to the window rather than to a widget, so the key goes through Qt's shortcut handling
    // before it reaches whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    void click_cell(int row, Field field)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.centre_of(cell(row, field)));
    }

    void click_tab(int bank) { QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(bank).center()); }

    /// The toolbar button with that tooltip.
    void click_button(const QString& tip)
    {
        // The tooltip must match exactly, including case. Without a match the failure is recorded
        // and only this helper returns; the calling test runs on.
        for (QToolButton* button : window.findChildren<QToolButton*>())
            if (button->toolTip() == tip)
                return QTest::mouseClick(button, Qt::LeftButton);
        FAIL() << "No button " << qPrintable(tip);
    }

    /// Opens the menu with the mouse and clicks the entry.
    void choose_entry(const QString& menu_title, const QString& caption)
    {
        QMenuBar& bar = *window.menuBar();
        // The menu has to be on screen before the click on its entry, so the helper waits for it.
        // The title must match with its ampersand, as in &Edit.
        for (QAction* title : bar.actions()) {
            if (title->text() != menu_title)
                continue;
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(title).center());
            QMenu& menu = *title->menu();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
            for (QAction* entry : menu.actions())
                if (entry->text() == caption)
                    return QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
        }
        FAIL() << "No entry " << qPrintable(caption);
    }

    void paste_rows(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
    }

    QString column(Field field, int rows) const { return column_texts(grid, field, rows); }
    QString panel(const QString& name) const { return control<QLabel>(window, name + "_panel").text(); }

    // Members are built in this order: the window is given the document, and the three references
    // after it are looked up inside the window.
    Document document{programming};
    MainWindow window{document, programming, settings, run_state, platform};
    CellGrid& grid = window.sheet().grid();
    GridView& view = control<GridView>(window, "memtabel");
    QTabBar& tabs = control<QTabBar>(window, "bank_tabs");
};

TEST_F(MainWindowTest, AChannelIsEnteredByKeyboardAlone)
{
    click_tab(9);
    // Enter moves to row 2, so the Up key is needed to return to the new channel.
    type("146.52\r");
    press(Qt::Key_Up);
    // Each tab goes one column to the right. 1 and o give On, 0 gives Off, w gives WFM, and a
    // space steps on to a next value. The sixth column gets no key and still reads Off.
    type("\tFire 1\t1\t  \to\t\t ");
    press(Qt::Key_Plus, Qt::KeypadModifier);
    press(Qt::Key_Space, Qt::ShiftModifier);
    type("\to\t0\tw\t ");

    window.bars().run(Command::copy_lines);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "0146.5200\tFire 1\tOn\tNone\tOn\tOff\t88.5\tOn\tOff\tWFM\t6.25");
    // Bank index 9 starts at channel 9 * 50 + 1 = 451. The grid shows On where the document holds
    // the code 1.
    EXPECT_EQ(document.read().channel(451)[Field::lockout], "1");
}

TEST_F(MainWindowTest, ShortcutsEditTheSelectionAndAreNoValueKeys)
{
    QApplication::clipboard()->setText("146.52\tFire\n147\n");
    // The paste leaves its two rows selected, which is why Ctrl+D fills down here without a
    // selection being made.
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_D, Qt::ControlModifier); // two rows: Fill Down
    EXPECT_EQ(column(Field::tag, 3), "Fire,Fire,");

    click_cell(2, Field::mode);
    // On a mode cell a plain F is a value key. With Ctrl it must not reach the cell, which the
    // empty mode column confirms further down.
    press(Qt::Key_F, Qt::ControlModifier);
    press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(column(Field::tag, 3), "Fire,,Fire");
    press(Qt::Key_D, Qt::ControlModifier); // one row: the shift
    EXPECT_EQ(column(Field::tag, 3), "Fire,Fire,");
    EXPECT_EQ(column(Field::mode, 3), ",,");

    // The shifts have moved the cursor to the frequency column although the click was on a mode,
    // so Delete empties the frequency of row 2. Ctrl+X then meets an empty cell.
    press(Qt::Key_Delete);
    EXPECT_EQ(column(Field::frequency, 2), "146.52,");
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_THAT(QApplication::clipboard()->text(), HasText("Fire")); // an empty cell leaves it alone
    press(Qt::Key_Z, Qt::ControlModifier);
    // A single undo uses up the snapshot, so the entry goes grey.
    EXPECT_FALSE(window.bars().entry(Command::undo).isEnabled());
}

TEST_F(MainWindowTest, UndoTakesBackAFillOrAShiftAndNotWhatWasTypedBeforeIt)
{
    click_tab(1); // leaving a bank takes a snapshot of it
    click_tab(0);
    // All of this is typed after the snapshot was taken. An undo that went back to that older
    // snapshot would lose it, so each command must take its own before it changes anything.
    type("146.52\r147\r");
    click_cell(1, Field::tag);
    type("Fire 1\rPolice\r");
    const QString typed = "0146.5200,0147.0000/Fire 1,Police";

    const struct {
        Qt::Key key;
        bool two_rows;
        QString done;
    } cases[] = {
        {Qt::Key_D, true, "0146.5200,0147.0000/Fire 1,Fire 1"},  // Fill Down
        {Qt::Key_T, true, "0146.5200,0147.0000/Fire 1,Fire 2"},  // Fill Series
        {Qt::Key_U, false, "0147.0000,0146.5200/Police,Fire 1"}, // the shift
    };
    // Each case starts from what the undo of the previous one restored.
    for (const auto& [key, two_rows, done] : cases) {
        click_cell(1, Field::tag);
        // Ctrl+D fills down only with two rows selected; the shift with Ctrl+U needs one.
        if (two_rows)
            press(Qt::Key_Down, Qt::ShiftModifier);
        press(key, Qt::ControlModifier);
        EXPECT_EQ(column(Field::frequency, 2) + u'/' + column(Field::tag, 2), done);
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(column(Field::frequency, 2) + u'/' + column(Field::tag, 2), typed) << qPrintable(done);
    }
}

TEST_F(MainWindowTest, ShiftDeleteClearsTheSelectedLinesOnceTheUserIsSure)
{
    paste_rows("146.52\ta\n147\tb\n148\tc");
    click_cell(1, Field::tag);
    press(Qt::Key_Down, Qt::ShiftModifier);
    // The selection has to survive the No, since the second round does not select again.
    for (const Answer answer : {Answer::no, Answer::yes}) {
        messages.answers = {answer};
        press(Qt::Key_Delete, Qt::ShiftModifier);
    }
    EXPECT_EQ(messages.texts(), QStringList({"Are you sure?", "Are you sure?"}));
    // Only tag cells were selected, yet the frequencies of rows 1 and 2 go as well.
    EXPECT_EQ(column(Field::frequency, 2) + u'/' + column(Field::tag, 3), ",/,,c");
}

TEST_F(MainWindowTest, TheShiftButtonsMoveTheChannelTheWayTheirArrowsPoint)
{
    paste_rows("146.52\ta\n147\tb\n148\tc");
    click_cell(2, Field::tag);
    // The cursor travels with b, so each step starts where the last one ended. Captions go by
    // channel number: Up takes b to a higher row number, which is further down on the screen.
    const std::pair<std::function<void()>, QString> steps[] = {
        {[&] { click_button("Shift Channel Down"); }, "b,a,c"}, // the button with the arrow up
        {[&] { choose_entry("&Edit", "Shift Channel Up"); }, "a,b,c"},
        {[&] { click_button("Shift Channel up"); }, "a,c,b"},
        {[&] { choose_entry("&Edit", "Shift Channel Down"); }, "a,b,c"},
    };
    for (const auto& [step, tags] : steps) {
        step();
        EXPECT_EQ(column(Field::tag, 3), tags);
    }
}

TEST_F(MainWindowTest, TheEditBarFollowsTheColumnAndWritesOnlyWhatIsChosen)
{
    // The comma and the point together count as one decimal point.
    type_into(window, "text_box", "118,.1");
    type("\r");
    EXPECT_EQ(column(Field::frequency, 1), "0118.1000");
    // Clears the change flag, so that the clicks below prove that showing a cell's value in the
    // list or the option buttons writes nothing back.
    document.saved_as("saved.mem");

    click_cell(1, Field::step);
    EXPECT_EQ(control<QComboBox>(window, "value_list").currentText(), "12.5");
    click_cell(1, Field::mode);
    EXPECT_TRUE(control<QRadioButton>(window, "option_0").isChecked());
    EXPECT_FALSE(document.data_changed());

    // The buttons have an order of their own: option_2 is NFM, while 2 is the code stored for AM.
    click(window, "option_2");
    EXPECT_TRUE(document.data_changed());
    click_cell(1, Field::tone);
    choose(window, "value_list", "71.9");
    // A double click turns the empty lockout cell On.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.centre_of(cell(1, Field::lockout)));
    EXPECT_EQ(column(Field::mode, 1) + column(Field::tone, 1) + column(Field::lockout, 1), "NFM71.9On");

    click_cell(1, Field::tag);
    type_into(window, "text_box", "\"Seventeen letters!");
    // The box accepts one character more than the 16 a tag can keep. Two Backspaces leave 15, so
    // nothing is cut on Enter.
    EXPECT_EQ(control<QLabel>(window, "text_length").text(), "17");
    type("\b\b\r");
    EXPECT_EQ(column(Field::tag, 1), "Seventeen lette");
}

TEST_F(MainWindowTest, AnEasyTagGoesIntoTheTextBoxFirst)
{
    // Typed tags are collected for the list only while this option is on.
    settings.cfg_option9 = 1;
    type("\tPolice\rfire\r");
    // Choosing only fills the text box. Row 3, where the cursor stands after two Enters, stays
    // empty until Enter is pressed in the box.
    choose(window, "bank_tags", "fire");
    EXPECT_EQ(column(Field::tag, 3), "Police,fire,");
    QTest::keyClick(&control(window, "text_box"), Qt::Key_Return);
    EXPECT_EQ(column(Field::tag, 3), "Police,fire,fire");
}

TEST_F(MainWindowTest, TabsViewMenuAndStatusBarAgreeOnTheBank)
{
    // The actions are fetched once, before the name changes, so the menu must update its existing
    // entries rather than replace them.
    const QList<QAction*> entries = window.bars().view_menu().actions();
    document.change([](Programming& tables) { tables.bank_names[2] = " R&D"; });
    // The ampersand is doubled because Qt would take a single one as the mark of a shortcut
    // letter. The tab keeps the name's leading blank, the menu entry drops it.
    EXPECT_EQ(tabs.tabText(2), "C:  R&&D");
    EXPECT_EQ(entries[2]->text(), "R&&D");

    click_tab(dummy_bank);
    EXPECT_TRUE(entries[dummy_bank]->isChecked());
    EXPECT_THAT(panel("help"), HasText("temporary storage"));

    entries[2]->trigger();
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_THAT(panel("help"), HasText("Enter frequency."));
    // Bank index 2 is shown as Bank 3 and starts at channel 101; Shift+Down has extended the
    // selection to 102.
    EXPECT_EQ(panel("bank") + u'/' + panel("current") + u'/' + panel("corner"), "Bank 3/101/102");

    using enum MainWindow::TabCaptions;
    for (const auto& [captions, last_two] :
         {std::pair(lettered_with_dummy, "J: Bank: 10/D: Dummy"), std::pair(lettered, "J: Bank: 10/D: Dummy"),
          std::pair(numbered_with_dummy, "10: Bank: 10/Dummy")}) {
        window.set_tab_captions(captions);
        EXPECT_EQ(tabs.tabText(9) + u'/' + tabs.tabText(dummy_bank), last_two);
    }
}

TEST_F(MainWindowTest, ColumnWidthsComeBackWithinBounds)
{
    // The fixture's own window was built before this file existed, so a second one is created to
    // read it.
    write("tabw785.ini", " 50\r\n 9500\r\n 900\r\n");
    settings.cfg_tabwidth = 1;
    Document next_run(programming);
    ASSERT_TRUE(MainWindow(next_run, programming, settings, run_state, platform).write_tab_widths());
    // Widths go through whole pixels of 15 twips.
    EXPECT_EQ(contents("tabw785.ini").replace("\r\n", ""), " 105 7005 900 900 900 0 900 900 900 900 900");
}

TEST_F(MainWindowTest, DirectTuneSendsEachMoveWhileItIsOn)
{
    PseudoTerminal scanner;
    QByteArray received;
    scanner.on_received = [&](const QByteArray& bytes) { received += bytes; };
    scanner.link_as(directory.path(), 1);
    SerialPorts serial_ports(platform.folder);
    // Port 1 now opens the pseudo terminal, at whatever baud rate the program asks for.
    ports.plugged[1] = [&](int baud) { return serial_ports.port(1, baud); };

    // Moves made before the switch is on must send nothing; they would show up in front of MA051.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    window.bars().entry(Command::direct_tune).trigger();
    click_tab(1);
    click_cell(7, Field::tag);
    press(Qt::Key_Right);
    // The bytes arrive through the event loop, so the test waits for three complete lines before
    // it compares.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.count('\n') >= 3; }));
    // Opening bank 1 lands on channel 51, and row 7 there is channel 57. Moving right within the
    // row sends the same channel again.
    EXPECT_EQ(received, "MA051\r\nMA057\r\nMA057\r\n");

    // A port that fails to open must not raise a message at every cursor move.
    settings.com_port = 2; // does not open
    press(Qt::Key_Down);
    EXPECT_THAT(messages.shown, testing::IsEmpty());
}

} // namespace
} // namespace qav::test
