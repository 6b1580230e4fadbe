/*
 * Holds the latest texts and percentage of a transfer and copies them into the widgets on a timer.
 * The `show_` methods only store a value and ask for a refresh, so many of them may come between
 * two redraws. The delay controls work apart from this: they write straight into the shared
 * settings and show the result at once.
 */
#include "link/ui/status_frame.h"

#include "link/flow/scanner_link.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace qav {
namespace {

// Also the limit below which the delay is shown in red.
constexpr int default_delay = 100;
constexpr int longest_slider_delay = 250;

QLineEdit* readout(const QString& name, const QString& accessible_name)
{
    auto* box = described<QLineEdit>(name, accessible_name);
    box->setReadOnly(true);
    // Tab passes over the box, yet a click still lets the user select and copy the text.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QLineEdit* number_readout(const QString& name, const QString& accessible_name)
{
    QLineEdit* box = readout(name, accessible_name);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000000"));
    return box;
}

} // namespace

StatusFrame::StatusFrame(Settings& settings)
    : QGroupBox("Communication BC898T"), settings_(settings), status_box_(readout("status_box", "Status")),
      state_box_(number_readout("state_box", "State")),
      channel_box_(number_readout("channel_box", "Channel")),
      delay_box_(number_readout("delay_box", "Delay")),
      progress_bar_(described<QProgressBar>("progress_bar", "Progress"))
{
    refresh_timer_.callOnTimeout(this, &StatusFrame::refresh);
    refresh();

    auto* status_row = new QHBoxLayout;
    status_row->addWidget(status_box_);
    status_row->addWidget(state_box_);

    auto* progress_row = new QHBoxLayout;
    progress_row->addWidget(new QLabel("Channel:"));
    progress_row->addWidget(channel_box_);
    progress_row->addWidget(progress_bar_);

    QWidget* delay_controls = make_delay_controls();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(status_row);
    layout->addLayout(progress_row);
    layout->addWidget(delay_controls);
    // Comes after the layout has given the row a parent; without one it would open as a window of
    // its own. Below 9600 baud the row is hidden, but `set_delay` has run all the same.
    delay_controls->setVisible(settings.com_baud >= 9600);
}

void StatusFrame::show_status(const QString& text)
{
    status_ = text;
    refresh_soon();
}

void StatusFrame::show_state(const QString& text)
{
    state_ = text;
    refresh_soon();
}

void StatusFrame::show_channel(const QString& text)
{
    channel_ = text;
    refresh_soon();
}

void StatusFrame::show_progress(int percent)
{
    percent_ = percent;
    refresh_soon();
}

void StatusFrame::refresh()
{
    // The timer repeats, so it is stopped here and runs again only when a new value arrives.
    refresh_timer_.stop();
    for (const auto& [box, text] :
         {std::pair(status_box_, status_), {state_box_, state_}, {channel_box_, channel_}})
        if (box->text() != text)
            box->setText(text);
    progress_bar_->setValue(percent_);
}

void StatusFrame::refresh_soon()
{
    // A running timer is left alone: restarted by each value, it would not fire while values come
    // quickly. With values at 0, 100 and 200 ms, one redraw at 250 ms shows the last.
    if (!refresh_timer_.isActive())
        refresh_timer_.start(250ms);
}

QWidget* StatusFrame::make_delay_controls()
{
    auto* slider = described<QSlider>("delay_slider", "Delay in milliseconds");
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(shortest_delay, longest_slider_delay);
    slider->setValue(settings_.cfg_delay1); // before connecting: setup.ini may hold a longer delay
    connect(slider, &QSlider::valueChanged, this, &StatusFrame::set_delay);

    auto* default_button = button("default_button", "Default", [slider] { slider->setValue(default_delay); });
    default_button->setEnabled(settings_.com_baud >= 19200);

    delay_box_->setToolTip("Rs232 communication delay, default = 100. ");
    // A stored delay of 400 is kept and shown, though the slider stands at its end of 250, until
    // the user moves it. One below `shortest_delay` is raised, in the settings too.
    set_delay(std::max(settings_.cfg_delay1, shortest_delay));

    auto* controls = new QWidget;
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins({});
    row->addWidget(new QLabel("Delay:"));
    row->addWidget(delay_box_);
    row->addWidget(new QLabel("mS."));
    row->addWidget(slider);
    row->addWidget(default_button);
    return controls;
}

void StatusFrame::set_delay(int milliseconds)
{
    settings_.cfg_delay1 = milliseconds;
    delay_box_->setText(QString::number(milliseconds));

    // Red warns of a pace that the scanner may not keep up with.
    QPalette colours = delay_box_->palette();
    const bool dark = is_dark(colours);
    const QColor red = dark ? QColor(255, 110, 110) : QColor(200, 0, 0);
    const QColor green = dark ? QColor(0, 255, 0) : QColor(0, 128, 0);
    // So 99 shows red and 100 green.
    colours.setColor(QPalette::Text, milliseconds < default_delay ? red : green);
    delay_box_->setPalette(colours);
}

} // namespace qav
