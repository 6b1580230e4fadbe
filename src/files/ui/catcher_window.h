#pragma once

#include "files/ui/text_import_window.h"

#include <QPointer>

namespace qav {

/// The Web Frequency Catcher: a small window to keep beside the browser, which tells how to copy a page
/// and imports the copy at the press of a button.
class CatcherWindow : public Dialog {
public:
    CatcherWindow(Document& document, std::function<int()> cur_bank, Platform& platform,
                  QWidget* parent = nullptr);

private:
    void import_page();

    Document& document_;
    std::function<int()> cur_bank_;
    Platform& platform_;
    QPointer<TextImportWindow> import_window_;
};

} // namespace qav
