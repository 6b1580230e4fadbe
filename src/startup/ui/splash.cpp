/*
 * Shows the opening picture by uncovering it from the top: a repeating timer makes the window
 * taller at each tick while the picture inside keeps its full size. At full height a second,
 * single-shot timer is started, which closes the dialog through accept. A double click starts that
 * same timer early, and the end of the growth then leaves the running countdown alone.
 */
#include "startup/ui/splash.h"

#include "platform/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/icons.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>

namespace qav {
namespace {

// From 10 twips, steps of 45 every 25 ms reach 1300 at the 29th tick, after about 0.7 s; the last
// step is cut short.
constexpr int growth_twips = 45;
constexpr int full_height_twips = 1300;

/// In pixels, because the picture's height is fixed whatever the desktop's font.
QLabel* text(const QString& words, int pixels, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(words);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

} // namespace

Splash::Splash() : Dialog("info", "Qavmatic", nullptr)
{
    setWindowFlags(Qt::SplashScreen);

    auto* logo = new QLabel;
    logo->setPixmap(program_icon().pixmap(QSize(64, 64), devicePixelRatio()));

    // No layout on the window itself: the picture keeps its size while the window uncovers it.
    auto* picture = new QFrame(this);
    picture->setFrameShape(QFrame::Box);
    auto* layout = new QGridLayout(picture);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(0);
    layout->addWidget(logo, 0, 0, 2, 1);
    layout->addWidget(text("Qavmatic", 32, QFont::Bold), 0, 1);
    layout->addWidget(text("for Uniden BC898T", 16), 1, 1);
    layout->addWidget(text("Vorel", 13), 1, 2, Qt::AlignBottom);
    picture->resize(picture->sizeHint().width(), from_twips(full_height_twips));

    setFixedSize(picture->width(), 1);
    // Centred while one pixel high, so the top edge sits mid-screen and the window grows
    // downwards.
    move(screen()->geometry().center() - rect().center());

    connect(&grow_timer_, &QTimer::timeout, this, &Splash::grow);
    connect(&close_timer_, &QTimer::timeout, this, &Splash::accept);
    close_timer_.setSingleShot(true);
    grow_timer_.start(25ms);
}

void Splash::mouseDoubleClickEvent(QMouseEvent*)
{
    // A countdown already running starts over; during growth this can close the window before the
    // picture is whole.
    close_timer_.start(500ms);
}

void Splash::grow()
{
    height_twips_ = std::min(height_twips_ + growth_twips, full_height_twips);
    setFixedHeight(from_twips(height_twips_));
    if (height_twips_ < full_height_twips)
        return;
    grow_timer_.stop();
    if (!close_timer_.isActive())
        close_timer_.start(1s);
}

} // namespace qav
