/*
 * Shows the program's name, the scanner's reply and a notice, and on Ok shrinks step by step
 * before it closes. The shrinking runs inside the click handler and waits on the clock between
 * steps; shrinking_ covers a second click in that time, and the visibility test a box that was
 * closed.
 */
#include "tools/ui/about_box.h"

#include "platform/ui/controls.h"
#include "platform/ui/icons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <utility>

namespace qav {
namespace {

// Width and height taken off at each step. The height is also the limit at which the shrinking
// stops.
constexpr QSize shrink_step(400, 500); // twips
constexpr QSize picture_size(96, 96);

QLabel* makers_label(const QString& name, const QString& text)
{
    auto* label = plain_label(name, text);
    QFont font = label->font();
    font.setFamilies({"Verdana", font.family()});
    label->setFont(font);
    return label;
}

QString reply_lines(const QString& replies)
{
    // Skipping empty parts keeps a CR LF pair from leaving a blank line: "A\r\nB\r" becomes the
    // two lines A and B.
    return replies.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts).join(u'\n');
}

} // namespace

AboutBox::AboutBox(const QString& scanner_id, Clock& clock, QWidget* parent)
    : Dialog("about", "About", parent), clock_(clock)
{
    auto* picture = described<QLabel>("picture", "The program's icon");
    picture->setPixmap(program_icon().pixmap(picture_size, devicePixelRatio()));
    auto* program = makers_label("program_label", "QAV898T for Uniden BC898T\n"
                                                  "Designed by scanning radio users.\n"
                                                  "V2.00\n"
                                                  "Vorel\n");
    auto* scanner = plain_label("scanner_label", reply_lines(scanner_id));
    scanner->setWordWrap(true);
    auto* ok = button("ok_button", "Ok", [this] { shrink_away(); });

    auto* layout = new QGridLayout(this);
    layout->setSpacing(fontMetrics().height());
    layout->addWidget(picture, 0, 0, Qt::AlignTop);
    layout->addWidget(program, 0, 1);
    layout->addWidget(scanner, 1, 0, 1, 2);
    layout->addWidget(makers_label("notice_label", "Memory files (.mem) are in this program's own format."),
                      2, 0, 1, 2);
    layout->addWidget(ok, 3, 0, 1, 2, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    ok->setDefault(true);
}

void AboutBox::shrink_away()
{
    // Only the first call goes on, as shrinking_ is not reset.
    if (std::exchange(shrinking_, true))
        return;
    layout()->setEnabled(false); // or it would hold the box at the size that its texts need
    // The size is carried in twips, so that rounding to pixels does not add up. A height of 3000
    // takes five steps down to 500, with a wait of up to 100 ms before each.
    for (QSize left = size() * twips_per_pixel; left.height() > shrink_step.height();) {
        if (clock_.wait_until([this] { return !isVisible(); }, 100ms))
            return;
        left -= shrink_step;
        // The loop tests the height alone, so the width of a narrow box could drop below zero; one
        // pixel is the least.
        setFixedSize((left / twips_per_pixel).expandedTo({1, 1}));
    }
    accept();
}

} // namespace qav
