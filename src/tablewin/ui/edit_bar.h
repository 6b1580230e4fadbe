#pragma once

#include "tablewin/cell_values.h"
#include "tablewin/typing.h"

#include <QButtonGroup>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qav {

/// The editor for the current column: a text box, a drop-down list or a row of option buttons.
class EditBar final : public QWidget {
public:
    EditBar(Sheet& sheet, Typing& typing, CellValues& values);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// An Easy Tag list, and the tags that it was last filled from.
    struct TagList {
        QComboBox* box;
        QStringList tags;
    };

    void build();
    void place_editor();
    void load_text();
    void load_choice();
    static void offer_tags(TagList& list, const QStringList& tags);

    Sheet& sheet_;
    Typing& typing_;
    CellValues& values_;

    QLabel* caption_;
    QLineEdit* text_box_;
    QLabel* length_;
    TagList all_tags_;
    TagList bank_tags_;
    QComboBox* list_;
    QButtonGroup options_;
    std::optional<Field> field_; ///< whose choices the list and the buttons hold
};

} // namespace qav
