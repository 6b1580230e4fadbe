/*
 * Lays out the readings and a trouble message as two pages of one stack, and fills both from a
 * `PanelDisplay`. `value_label` pairs each label it makes with the member that it shows, and
 * `show_display` walks those pairs, so a further member needs just a row in the table of
 * `make_readings`. Whether `trouble` holds a text decides which page is in front.
 */
#include "panel/ui/display_panel.h"

#include "platform/ui/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedLayout>

namespace qav {
namespace {

// The values are the pages' positions in the stack, so the insertions must go in this order.
enum Page { readings_page, trouble_page };

void scale_font(QWidget& widget, double factor, bool bold)
{
    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    widget.setFont(font);
}

} // namespace

DisplayPanel::DisplayPanel() : pages_(new QStackedLayout(this))
{
    // The colours of the radio's own display, whatever the desktop's.
    QPalette amber = palette();
    amber.setColor(QPalette::Window, QColor(255, 190, 90));
    amber.setColor(QPalette::WindowText, QColor(40, 25, 5));
    setPalette(amber);
    // Without this a child widget leaves its background to the parent, and the amber would not
    // show.
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);

    pages_->insertWidget(readings_page, make_readings());
    QLabel* trouble = value_label("trouble", "Connection", &PanelDisplay::trouble);
    trouble->setAlignment(Qt::AlignCenter);
    trouble->setWordWrap(true);
    pages_->insertWidget(trouble_page, trouble);
}

void DisplayPanel::show_display(const PanelDisplay& display)
{
    // Empty texts are written too, so a reading that has lapsed goes blank.
    for (const auto& [label, text] : labels_)
        label->setText(display.*text);
    pages_->setCurrentIndex(display.trouble.isEmpty() ? readings_page : trouble_page);
}

QWidget* DisplayPanel::make_readings()
{
    // Each reading takes two grid rows, the heading in `row` and the value below it, hence rows 0
    // and 2. The frequency spans columns 1 to 3, above mode, squelch and signal.
    const struct {
        const char* name;
        const char* caption;
        QString PanelDisplay::*text;
        int row, column, width;
    } readings[] = {
        {"channel", "Channel", &PanelDisplay::channel, 0, 0, 1},
        {"frequency", "Frequency (MHz)", &PanelDisplay::frequency, 0, 1, 3},
        {"tone", "CTCSS/DCS", &PanelDisplay::tone, 0, 4, 1},
        {"bank", "Bank", &PanelDisplay::bank, 2, 0, 1},
        {"mode", "Mode", &PanelDisplay::mode, 2, 1, 1},
        {"squelch", "Squelch", &PanelDisplay::squelch, 2, 2, 1},
        {"signal", "Signal", &PanelDisplay::signal, 2, 3, 1},
        {"voice", "Trunk voice", &PanelDisplay::voice_frequency, 2, 4, 1},
    };
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    for (const auto& [name, caption, text, row, column, width] : readings) {
        auto* heading = new QLabel(caption);
        scale_font(*heading, 0.85, false);
        QLabel* value = value_label(name, caption, text);
        scale_font(*value, row == 0 ? 2.4 : 1.1, true);
        grid->addWidget(heading, row, column, 1, width);
        grid->addWidget(value, row + 1, column, 1, width);
        grid->setColumnStretch(column, 1);
    }
    return page;
}

QLabel* DisplayPanel::value_label(const QString& name, const QString& caption, QString PanelDisplay::*text)
{
    QLabel* label = plain_label(name + "_label");
    label->setAccessibleDescription(caption);
    // The window keeps its width whatever the scanner sends.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    labels_.emplace_back(label, text);
    return label;
}

} // namespace qav
