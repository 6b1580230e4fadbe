#include "files/ui/catcher_window.h"

#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qav {

CatcherWindow::CatcherWindow(Document& document, std::function<int()> cur_bank, Platform& platform,
                             QWidget* parent)
    : Dialog("info2", {}, parent), document_(document), cur_bank_(std::move(cur_bank)), platform_(platform)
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

    auto* import_button = button("import_button", "Press To Import", [this] { import_page(); });
    import_button->setMinimumHeight(import_button->sizeHint().height() * 3 / 2);
    layout->addWidget(import_button);
    layout->addWidget(button("close_button", "Close", [this] { reject(); }));
    import_button->setDefault(true);

    const int width = layout->totalMinimumSize().width() * 4 / 3;
    setFixedSize(width, layout->totalHeightForWidth(width));
}

void CatcherWindow::import_page()
{
    if (!import_window_ || !import_window_->isVisible()) {
        // It belongs to the main window, so that it can stay when this one is closed.
        import_window_ = new TextImportWindow(document_, cur_bank_(), platform_, parentWidget());
        import_window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    import_window_->show();
    import_window_->raise();
    import_window_->activateWindow();
    import_window_->import_from_clipboard();
}

} // namespace qav
