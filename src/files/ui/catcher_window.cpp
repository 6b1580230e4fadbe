/*
 * Lays out a window of fixed size with instructions and two buttons. The import itself is the
 * callback from the caller, and pressing its button does not close the window, so several pages
 * can be imported in turn.
 */
#include "files/ui/catcher_window.h"

#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qav {

CatcherWindow::CatcherWindow(std::function<void()> on_import, QWidget* parent) : Dialog("info2", {}, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("Vevoduridi Info:");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    for (const char* text : {"Read frequency data directly from any website.",
                             "1: Use your browser to locate a website that shows frequencies.",
                             "2: In your browser type CTRL A.", "3: In your browser type CTRL C."}) {
        auto* line = new QLabel(text);
        line->setWordWrap(true);
        layout->addWidget(line);
    }

    auto* import_button = button("import_button", "Press To Import", std::move(on_import));
    import_button->setMinimumHeight(import_button->sizeHint().height() * 3 / 2);
    layout->addWidget(import_button);
    layout->addWidget(button("close_button", "Close", [this] { reject(); }));
    import_button->setDefault(true);

    // The lines wrap, so the height depends on the width. The width is settled first, at 4/3 of
    // the minimum (300 gives 400), and the height is then asked for that width.
    const int width = layout->totalMinimumSize().width() * 4 / 3;
    setFixedSize(width, layout->totalHeightForWidth(width));
}

} // namespace qav
