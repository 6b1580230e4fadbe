#pragma once

#include "tablewin/sheet.h"

#include <QStatusBar>

class QLabel;

namespace qav {

/// The status bar: help for the current column, the banks in use, the bank shown, and the channel numbers at
/// both ends of the selection.
class StatusPanels final : public QStatusBar {
public:
    explicit StatusPanels(const Sheet& sheet);

private:
    QLabel* add_panel(const QString& name, const QString& tip, const QString& widest);
    void show_col_help();
    void show_bank_status();

    const Sheet& sheet_;
    QLabel* help_;
    QLabel* bank_map_;
    QLabel* bank_;
    QLabel* current_channel_;
    QLabel* corner_channel_;
};

} // namespace qav
