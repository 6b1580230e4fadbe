/*
 * Shows the browser's status text and progress, and changes colour while it looks busy.
 */
#include "directory/window/ui/status_line.h"

#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace qav {

StatusLine::StatusLine()
    : text_(plain_label("status_label")), progress_(described<QProgressBar>("progress_bar", "Progress"))
{
    text_->setFrameShape(QFrame::StyledPanel);
    text_->setAutoFillBackground(true);
    text_->setBackgroundRole(QPalette::Base);
    text_->setForegroundRole(QPalette::Text);
    text_->setIndent(4);
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    progress_->setTextVisible(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(text_, 3);
    layout->addWidget(progress_, 1);
}

void StatusLine::display(const BrowserState& state)
{
    // Starts from a fresh palette each time, so the red goes once the wait is over.
    QPalette colours;
    if (state.looks_busy()) {
        colours.setColor(QPalette::Base, Qt::red);
        colours.setColor(QPalette::Text, Qt::white);
    }
    text_->setPalette(colours);
    text_->setText(state.status);

    // A bar with maximum 0 moves without showing a share done. Busy at progress 0 gives that;
    // progress 40 shows 40 of 100.
    const bool length_unknown = state.looks_busy() && state.progress == 0;
    progress_->setMaximum(length_unknown ? 0 : 100);
    progress_->setValue(state.progress);
}

} // namespace qav
