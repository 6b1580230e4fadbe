#pragma once

#include "trunk/talkgroup_sheet.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace qav {

/// Boxes that show and edit the grid's current line. Enter takes a text box's text into the grid.
class TalkgroupEntryPanel final : public QWidget {
public:
    explicit TalkgroupEntryPanel(TalkgroupSheet& sheet);

    /// Whether a box holds typed text that Enter has not taken yet.
    bool typing() const;

private:
    void show_line();
    void show_cell(int column);

    TalkgroupSheet& sheet_;
    QLineEdit* id_box_;
    QLineEdit* tag_box_;
    QCheckBox* record_box_;
    QCheckBox* beep_box_;
};

} // namespace qav
