#pragma once

#include "platform/ui/dialog.h"

#include <functional>

namespace qav {

/// The Web Frequency Catcher: a small window to keep beside the browser, which tells how to copy a page
/// and has the button that imports the copy.
class CatcherWindow : public Dialog {
public:
    explicit CatcherWindow(std::function<void()> on_import, QWidget* parent = nullptr);
};

} // namespace qav
