#pragma once

#include "directory/window/browser.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace qav {

/// What the import window is doing: white on red, beside a progress bar, while it waits.
class StatusLine final : public QWidget {
public:
    StatusLine();

    void display(const BrowserState& state);

private:
    QLabel* text_;
    QProgressBar* progress_;
};

} // namespace qav
