/*
 * Shows a `PanelDisplay` through labels, each paired with the member that it shows, and puts a
 * trouble text in place of the readings.
 */
#pragma once

#include "panel/front_panel.h"

#include <QFrame>

class QLabel;
class QStackedLayout;

namespace qav {

/// The amber display of the Virtual Control.
class DisplayPanel final : public QFrame {
public:
    DisplayPanel();

    void show_display(const PanelDisplay& display);

private:
    QWidget* make_readings();
    QLabel* value_label(const QString& name, const QString& caption, QString PanelDisplay::*text);

    QStackedLayout* pages_;
    std::vector<std::pair<QLabel*, QString PanelDisplay::*>> labels_;
};

} // namespace qav
