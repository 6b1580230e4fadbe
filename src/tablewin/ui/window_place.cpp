/*
 * Saves a window's place and state as five numbers in a file of the program folder, in the order
 * x, y, width, height, state, and restores the window from them.
 */
#include "tablewin/ui/window_place.h"

#include "platform/numbers.h"
#include "platform/text_file.h"
#include "platform/ui/controls.h"

#include <QFileInfo>
#include <QScreen>

namespace qav {
namespace {

constexpr auto file_name = "window.dat";
// These values go into the file as 0, 1 and 2, so their order must stay.
enum State { normal, minimised, maximised };

} // namespace

void read_window_dat(const ProgramFolder& folder, QWidget& window)
{
    const QString path = folder.file(file_name);
    if (!QFileInfo::exists(path))
        return window.setWindowState(Qt::WindowMaximized);

    auto reader = TextReader::of_file(path);
    const auto next = [&] { return leading_int(reader.field().value_or("")); };
    const auto pixels = [&](int if_negative) {
        const int twips = next();
        return from_twips(twips < 0 ? if_negative : std::min(twips, to_twips(QWIDGETSIZE_MAX)));
    };
    // A braced list evaluates its items left to right, which is needed here because each call
    // consumes the next field.
    const QRect place{pixels(100), pixels(100), pixels(1000), pixels(1000)};
    if (is_on_a_screen(place))
        window.setGeometry({place.topLeft(), place.size().boundedTo(window.screen()->virtualSize())});
    // The geometry is set before this, so that a maximised window has a normal place to return to.
    // A window saved as minimised does not open minimised.
    if (next() == maximised)
        window.setWindowState(Qt::WindowMaximized);
}

Status write_window_dat(const ProgramFolder& folder, const QWidget& window)
{
    const State state = window.isMinimized() ? minimised : window.isMaximized() ? maximised : normal;
    const QRect place = window.normalGeometry();
    return write_numbers(folder.file(file_name), {to_twips(place.x()), to_twips(place.y()),
                                                  to_twips(place.width()), to_twips(place.height()), state});
}

} // namespace qav
