#pragma once

#include "link/selection.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qav {

/// The frames in which the user chooses which data to transfer, and of which banks.
class SelectionPanel final : public QWidget {
public:
    SelectionPanel(Direction direction, const Programming& programming);

    Selection::Scope scope() const;
    /// Also corrects range boxes that name channels which the scanner does not have.
    Selection take_selection();

    void enable_options(bool enabled) { options_frame_->setEnabled(enabled); }

    std::function<void()> on_scope_changed;

private:
    QWidget* make_data_frame();
    QWidget* make_options_frame();
    void follow_scope();

    QCheckBox* frequencies_box_;
    QCheckBox* trunk_ids_box_;
    QCheckBox* trunk_settings_box_;
    QCheckBox* merge_box_;
    QButtonGroup* scopes_;
    QComboBox* bank_list_;
    QLineEdit* start_box_;
    QLineEdit* end_box_;
    QWidget* options_frame_;
};

} // namespace qav
