#pragma once

#include "directory/window/browser.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace qav {

/// The "Trunk Info" tab: what the directory tells of the listed system and of the county.
class TrunkInfoPage final : public QWidget {
public:
    TrunkInfoPage();

    void display(const BrowserState& state);

private:
    QLabel* facts_;
    QTreeWidget* band_plan_;
};

} // namespace qav
