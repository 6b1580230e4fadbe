/*
 * Puts the scanner's keys and display in a window that is driven by one timer. Buttons and the
 * keyboard only queue commands in the front panel; each timer tick lets the panel take in replies
 * and send one command, then redraws the display from what the panel knows. The timer starts when
 * the dialog is activated and stops in `done`. The window's place is saved at each close, and
 * restored if the settings ask for it.
 */
#include "panel/ui/virtual_control.h"

#include "link/protocol.h"
#include "panel/ui/display_panel.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "platform/ui/controls.h"
#include "tables/programming.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace qav {
namespace {

constexpr auto place_file = "vfo898.ini";
constexpr Milliseconds long_press = 700ms;

constexpr int function_columns = 5;
// The order here is the order on screen, five to a row: HOLD, at index 7, lands in row 1, column
// 2.
constexpr std::pair<const char*, Key> function_keys[] = {
    {"SCAN", Key::scan},      {"MANUAL", Key::manual}, {"SRC", Key::search},
    {"WX", Key::weather},     {"TRUNK", Key::trunk},   {"PRI", Key::priority},
    {"L/O", Key::lockout},    {"HOLD", Key::hold},     {"LIMIT", Key::limit},
    {"DELAY", Key::delay},    {"MODE", Key::mode},     {"STEP", Key::step},
    {"ATT", Key::attenuator}, {"CTC/DCS", Key::tone},  {"FREQ/CH", Key::frequency_channel},
    {"DATA", Key::data},      {"SEND", Key::send},     {"LINE", Key::line},
    {"AUTO", Key::automatic},
};

} // namespace

VirtualControl::VirtualControl(Platform& platform, const Settings& settings, const RunState& run_state,
                               QWidget* parent)
    : Dialog("lcd8", "BC898T Virtual Control", parent), platform_(platform),
      panel_(platform, settings, run_state), display_(new DisplayPanel)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addWidget(display_);
    layout->addLayout(make_bank_keys());
    auto* keys = new QHBoxLayout;
    layout->addLayout(keys);
    keys->setSpacing(16);
    keys->addLayout(make_function_keys());
    keys->addLayout(make_keypad());

    set_on_top(*this, settings.cfg_qview == 1);
    // Comes after the keys are laid out, because `restore_place` uses the size hint.
    if (settings.cfg_vpos == 1)
        restore_place();

    poll_timer_.setTimerType(Qt::PreciseTimer);
    poll_timer_.callOnTimeout([this] {
        panel_.tick();
        display_->show_display(panel_.display());
    });
}

void VirtualControl::done(int result)
{
    // The timer goes first: a later tick would find the port closed and open it again.
    poll_timer_.stop();
    panel_.close();
    const QStringList place = {"[vfo]", QString("left=%1").arg(to_twips(x())),
                               QString("top=%1").arg(to_twips(y()))};
    platform_.messages.check_written(write_lines(platform_.folder.file(place_file), place));
    Dialog::done(result);
}

void VirtualControl::activated()
{
    poll_timer_.start(FrontPanel::tick_interval);
}

void VirtualControl::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) // the repeats would pile up, and keep the polls out
        return;
    // Going by the text takes digits from the main keys and the number pad alike. Return and Enter
    // are caught below because a dialog would otherwise press its default button with them.
    if (is_digits(event->text()))
        panel_.press(digit_key(leading_int(event->text().left(1))));
    else if (event->key() == Qt::Key_Period)
        panel_.press(press_key(Key::point));
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        panel_.press(press_key(Key::enter));
    else
        Dialog::keyPressEvent(event);
}

QLayout* VirtualControl::make_bank_keys()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (int bank = 0; bank < numbanks; ++bank) {
        const QString letter = bank_letter(bank);
        QPushButton* button = key("bank_" + letter, letter, bank_key(bank));
        button->setAccessibleName("Bank " + letter);
        // `key` fixes the width of a button with a one-letter caption. Lifting the maximum lets
        // the bank keys stretch and share the row.
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
        row->addWidget(button);
    }
    return row;
}

QLayout* VirtualControl::make_function_keys()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    for (int index = 0; const auto& [caption, code] : function_keys) {
        grid->addWidget(key(caption, caption, press_key(code), hold_key(code)), index / function_columns,
                        index % function_columns);
        ++index;
    }
    return grid;
}

QLayout* VirtualControl::make_keypad()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    const auto digit = [this](int n) { return key(QString::number(n), QString::number(n), digit_key(n)); };
    // For example, 5 lands in row 1, column 1.
    for (int n = 1; n <= 9; ++n)
        grid->addWidget(digit(n), (n - 1) / 3, (n - 1) % 3);
    grid->addWidget(key("point", ".", press_key(Key::point)), 3, 0);
    grid->addWidget(digit(0), 3, 1);
    grid->addWidget(key("E", "E", press_key(Key::enter)), 3, 2);
    // UP and DOWN each span two of the four rows.
    grid->addWidget(key("UP", "UP", press_key(Key::up), hold_key(Key::up)), 0, 3, 2, 1);
    grid->addWidget(key("DOWN", "DOWN", press_key(Key::down), hold_key(Key::down)), 2, 3, 2, 1);
    return grid;
}

QPushButton* VirtualControl::key(const QString& name, const QString& caption, const QString& command,
                                 const QString& held_command)
{
    auto* hold_timer = new QTimer(this);
    // Runs on release. With a held command, a timer still running means a short press: released at
    // 300 ms, the key sends `command`; by 900 ms the timer has fired and sent `held_command`, so
    // nothing more goes out. Stopping the timer keeps the held command from following a short
    // press.
    QPushButton* key = button(name.toLower() + "_key", caption, [=, this] {
        if (held_command.isEmpty() || hold_timer->isActive())
            panel_.press(command);
        hold_timer->stop();
    });
    key->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    if (caption.size() == 1) // the style would make it as wide as a word
        key->setFixedWidth(fontMetrics().horizontalAdvance("000000"));

    if (!held_command.isEmpty()) {
        hold_timer->setSingleShot(true);
        connect(key, &QPushButton::pressed, hold_timer, [hold_timer] { hold_timer->start(long_press); });
        hold_timer->callOnTimeout(this, [=, this] {
            if (key->isDown()) // the pointer may have slid off
                panel_.press(held_command);
        });
    }
    return key;
}

// Without both values, or if the window would not be on a screen, for instance after a monitor was
// removed, the window is left where the system puts it.
void VirtualControl::restore_place()
{
    const IniFile file(platform_.folder.file(place_file));
    const auto left = file.value("vfo", "left");
    const auto top = file.value("vfo", "top");
    if (!left || !top)
        return;
    // The file holds twips, and the division gets back the pixels that `move` takes.
    const QPoint corner(leading_int(*left) / twips_per_pixel, leading_int(*top) / twips_per_pixel);
    if (is_on_a_screen(QRect(corner, sizeHint())))
        move(corner);
}

} // namespace qav
