#pragma once

#include "directory/convert/dispatch.h"
#include "directory/window/browser.h"
#include "directory/window/window_settings.h"
#include "platform/platform.h"
#include "platform/ui/dialog.h"
#include "startup/settings.h"
#include "tables/document.h"

class QCheckBox;
class QMenuBar;
class QTabWidget;
class QTimer;

namespace qav {

class DataPage;
class LocationPanel;
class StatusLine;
class TagFilterPage;
class TargetPanel;
class TrunkInfoPage;

/// What the import window remembers from one opening to the next, until the program ends.
struct ImportWindowMemory {
    QString zip_code;
    QString xml_text;

    /// The scanner to import for, and where an import goes if that is another model than ours.
    convert::TargetSettings model{.modelnumber = 250, .modelnumber2 = 1008};
    convert::Targets other_models{model};
};

/// Browses the RadioReference directory and imports from it, beside the main window. One object serves one
/// opening. Closing ends a request at once, but the object must live until it is no longer `in_use`.
class ImportWindow final : public Dialog {
public:
    ImportWindow(Document& document, Platform& platform, const Settings& program_settings,
                 ImportWindowMemory& memory, ServiceSetup setup = ServiceSetup::stored());

    bool in_use() const { return isVisible() || browser_.running(); }

    void done(int result) override;

protected:
    void activated() override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QTabWidget* tabs();
    QTimer* timer(const QString& name, Milliseconds interval, std::function<void()> tick);
    void set_up_log_in();
    void display();
    void import();
    void import_for_model(ImportSelection& selection, Programming& programming);
    bool on_background(const QMouseEvent& event) const;

    // import_window_diagnostics.cpp
    QWidget* debug_box();
    QWidget* sweep_button();
    QMenuBar* hidden_menus();

    Document& document_;
    Platform& platform_;
    const Settings& program_settings_;
    ImportWindowMemory& memory_;
    ImportWindowSettings settings_;
    const QString stored_password_;
    DirectoryBrowser browser_;

    LocationPanel* location_;
    TargetPanel* target_;
    StatusLine* status_;
    DataPage* data_page_ = nullptr;
    TrunkInfoPage* trunk_info_ = nullptr;
    TagFilterPage* tag_filters_ = nullptr;
    QTimer* keep_alive_timer_ = nullptr;
    std::weak_ptr<Listing> named_listing_; ///< the one whose name the target panel shows
    std::optional<QPoint> drag_offset_;
};

} // namespace qav
