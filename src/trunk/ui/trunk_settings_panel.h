#pragma once

#include "trunk/trunk_bank.h"

#include <QStackedWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace qav {

/// The settings frames of the trunk configuration window, of which the trunk type decides the one in view.
class TrunkSettingsPanel final : public QStackedWidget {
public:
    /// The tables are for the "All" buttons.
    explicit TrunkSettingsPanel(Programming& programming);

    void show_type(TrunkType type);
    void show_form(const TrunkForm& form);
    TrunkForm form() const;
    ControlChannel control_channel() const;

private:
    /// The Motorola and the VHF/UHF frame both have these.
    struct Signalling {
        QComboBox* end_code_list = nullptr;
        QCheckBox* status_bit_box = nullptr;
    };

    QFormLayout* add_frame(const QString& name, const QString& title);
    QComboBox* add_end_code(QFormLayout& frame, const QString& prefix);
    void add_motorola_frame();
    void add_fleet_map();
    void add_vhf_uhf_frame();
    void add_edacs_frame();

    TrunkConfigRow fleet_map() const;
    void show_fleet_map(const TrunkConfigRow& codes);
    void show_custom_controls(bool shown);

    Programming& programming_;
    TrunkGroup group_ = TrunkGroup::none;

    QFormLayout* motorola_rows_ = nullptr;
    Signalling motorola_;
    QCheckBox* control_only_box_ = nullptr;
    QComboBox* plan_list_ = nullptr;
    QComboBox* preset_list_ = nullptr;
    QWidget* blocks_row_ = nullptr;
    QWidgetList custom_controls_;
    Table<QLineEdit*, fleet_map_blocks> block_boxes_;

    Signalling vhf_uhf_;
    Table<Table<QLineEdit*, offset_column + 1>, TrunkConfig::size()> base_boxes_;

    QComboBox* id_format_list_ = nullptr;
};

} // namespace qav
