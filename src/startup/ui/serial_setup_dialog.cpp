/*
 * Lets the user set the port, the speed and the USB delay, or has them searched for. show_line()
 * carries port and speed from the settings to the controls, and store() carries the controls back
 * on Ok and writes com898.ini. Two actions change the settings before Ok, and Cancel does not take
 * them back: a successful search, and unticking the USB box, which resets the delays.
 */
#include "startup/ui/serial_setup_dialog.h"

#include "platform/numbers.h"
#include "platform/ui/controls.h"
#include "startup/autodetect.h"
#include "startup/settings_files.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qav {
namespace {

/// Options 1..8 are those ports; this one takes its number from a box.
constexpr int other_option = 9;
constexpr int options_per_column = 4;

/// Enter must not press Ok from here.
class PortBox final : public QLineEdit {
protected:
    // Swallowed here, the key counts as handled and does not travel on to the dialog, whose
    // default button is Ok.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            QLineEdit::keyPressEvent(event);
    }
};

QWidget* make_instructions()
{
    const std::pair<const char*, QColor> lines[] = {
        {" Make sure your scanner is in remote mode:", Qt::yellow},
        {" Press and hold LINE/RMT button", Qt::yellow},
        {" Select a Baudrate with Dial knob", Qt::yellow},
        {" Confirm and store your selection by pressing 'E'", QColor(255, 80, 80)},
    };
    auto* panel = new QWidget;
    // A child widget does not paint its palette's background by itself, so without this the panel
    // would not be black.
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::black));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(2);
    for (const auto& [text, colour] : lines) {
        auto* label = new QLabel(text);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        layout->addWidget(label);
    }
    return panel;
}

} // namespace

SerialSetupDialog::SerialSetupDialog(Settings& settings, const RunState& run_state, Platform& platform,
                                     QWidget* parent)
    : Dialog("comsetup", "Rs232 setup:", parent), settings_(settings), run_state_(run_state),
      platform_(platform), port_options_(new QButtonGroup(this)),
      other_port_box_(described<PortBox>("other_port_box", "Other port")),
      baud_list_(named<QComboBox>("baud_list")),
      usb_box_(named<QCheckBox>("usb_box", "Enable extra delay (option for USB)"))
{
    // Lays out controls that the initialiser list has already made, and creates the port options
    // that show_line() needs below.
    QWidget* frame = make_line_frame();
    auto* detect_button = button("detect_button", "AutoDetect", [this] { search(); });
    auto* cancel_button = button("cancel_button", "Cancel", [this] { reject(); });
    auto* ok_button = button("ok_button", "Ok", [this] { store(); });
    // Ok must stay last, because search() gives the focus to the last entry.
    blocked_while_searching_ = {frame, detect_button, cancel_button, ok_button};

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(detect_button);
    buttons->addStretch();
    buttons->addWidget(cancel_button);
    buttons->addWidget(ok_button);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->addWidget(make_instructions());
    ok_button->setDefault(true);

    show_line();
    usb_box_->setChecked(settings_.com_usbc == 1);
    // Ticking the box does nothing yet; store() sets the longer delays on Ok.
    connect(usb_box_, &QCheckBox::toggled, this, [this](bool usb) {
        if (!usb)
            reset_delays(settings_, false);
    });
}

QWidget* SerialSetupDialog::make_line_frame()
{
    auto* frame = new QGroupBox;
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(16);
    // The port number serves as the button's id, so checkedId() gives the port directly, or
    // other_option.
    for (int port = 1; port <= other_option; ++port) {
        const bool other = port == other_option;
        auto* option =
            other ? named<QRadioButton>("other_option", "other:")
                  : named<QRadioButton>(QString("com%1_option").arg(port), QString("com%1").arg(port));
        option->setToolTip(platform_.ports.device(port));
        port_options_->addButton(option, port);
        // Fills columns from top to bottom: port 6 goes to row 1, column 1. The ninth option lands
        // in row 0, column 2, just left of its number box.
        grid->addWidget(option, (port - 1) % options_per_column, (port - 1) / options_per_column);
    }

    other_port_box_->setMaxLength(3);
    other_port_box_->setToolTip("enter comport number 9 - 19");
    other_port_box_->setMaximumWidth(fontMetrics().horizontalAdvance("0000000"));
    const auto show_other_device = [this] {
        port_options_->button(other_option)
            ->setToolTip(platform_.ports.device(int(round_half_even(other_port()))));
    };
    connect(other_port_box_, &QLineEdit::textChanged, this, show_other_device);
    // Called once by hand, since textChanged comes only with a change and the tooltip would be
    // wrong until then.
    show_other_device();
    grid->addWidget(other_port_box_, 0, 3);

    for (const int baud : baud_rates)
        baud_list_->addItem(QString::number(baud), baud);
    // A fallback: com_baud may hold a speed that is not in the list, and setCurrentText() in
    // show_line() then changes nothing, which leaves this one selected.
    baud_list_->setCurrentText(QString::number(Settings().com_baud));
    auto* baud_label = new QLabel("Baudrate:");
    baud_label->setBuddy(baud_list_);
    grid->addWidget(baud_label, 2, 2, 1, 2);
    grid->addWidget(baud_list_, 3, 2, 1, 2);
    grid->addWidget(usb_box_, options_per_column, 0, 1, 4);
    return frame;
}

void SerialSetupDialog::show_line()
{
    // Port 12 is clamped to 9, which checks "other:", and the number itself goes into the box.
    // Port 3 checks its own option and leaves the box as it is.
    port_options_->button(std::clamp(settings_.com_port, 1, other_option))->setChecked(true);
    if (settings_.com_port >= other_option)
        other_port_box_->setText(QString::number(settings_.com_port));
    baud_list_->setCurrentText(QString::number(settings_.com_baud));
}

// Stays a double so that store() can write a fraction as it was typed. A number beyond the range
// becomes the nearest port, so 99 gives Ports::last.
double SerialSetupDialog::other_port() const
{
    return std::clamp<double>(leading_number(other_port_box_->text()), Ports::first, Ports::last);
}

void SerialSetupDialog::search()
{
    platform_.messages.tell("Autodetect: make sure your scanner is connected and switched ON.\n"
                            "Verify scanner remote mode is enabled:\n\n"
                            "Press and Hold LINE/RMT button until RMT is shown.\n");
    const auto set_searching = [this](bool searching) {
        setCursor(searching ? Qt::WaitCursor : Qt::ArrowCursor);
        for (QWidget* control : blocked_while_searching_)
            control->setEnabled(!searching);
    };
    set_searching(true);
    // Cancel is disabled during the search, so closing the window is the way to stop it: once the
    // dialog is no longer visible, the condition holds.
    const Detection detection =
        autodetect(platform_.ports, platform_.clock, run_state_.line_end, [this] { return !isVisible(); });
    set_searching(false);
    // A search cut short by closing changes no settings and shows no message, even if it had found
    // something.
    if (!isVisible())
        return;
    blocked_while_searching_.last()->setFocus(); // Ok; disabling the controls took the keyboard away

    if (detection.found) {
        settings_.com_port = detection.found->port;
        settings_.com_baud = detection.found->baud;
        platform_.messages.tell("QAV898T has succesfully detected your scanner!");
    } else {
        // Whatever the last probe received stands before the message, and nothing if the port
        // stayed silent.
        platform_.messages.tell(detection.last_reply +
                                "QAV898T has not detected your scanner, please check scanner is switched ON "
                                "and connected. Also make sure scanner is in remote mode.");
    }
    // Runs after a failed search too, so a port or speed chosen by hand but not yet stored gives
    // way to the one in the settings.
    show_line();
}

void SerialSetupDialog::store()
{
    const int option = port_options_->checkedId();
    const double port = option == other_option ? other_port() : option;
    // Halves go to the even neighbour: 9.5 becomes 10, and so does 10.5. The file still gets the
    // unrounded port.
    settings_.com_port = int(round_half_even(port));
    settings_.com_baud = baud_list_->currentData().toInt();
    settings_.com_usbc = usb_box_->isChecked();
    // The opposite case needs no code here, because the toggled handler reset the delays when the
    // box was unticked.
    if (usb_box_->isChecked())
        reset_delays(settings_, true);
    platform_.messages.check_written(write_com_ini(platform_.folder, port, settings_));
    // The dialog closes even if the file could not be written, and the settings keep the new
    // values for this run.
    accept();
}

} // namespace qav
