/*
 * Keeps the controls of the fill form as members, so that the methods that build the form and
 * those that read it share one set. The rows are added to form columns passed in by reference.
 * Controls that belong to a field are looked up by that `Field` in the two maps.
 */
#pragma once

#include "platform/ui/dialog.h"
#include "tools/easy_fill.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace qav {

/// Fills a range of channels with a frequency series and with one value for each other field ticked.
class EasyFillDialog final : public Dialog {
public:
    EasyFillDialog(Programming& programming, int cur_bank, FillRange range, QWidget* parent = nullptr);

private:
    QWidget* range_frame(int cur_bank);
    QWidget* fields_frame();
    QLayout* button_row();
    void add_frequency_row(QFormLayout& column);
    void add_tag_row(QFormLayout& column);
    void add_tone_row(QFormLayout& column);
    void add_list_rows(QFormLayout& column, std::initializer_list<Field> fields);
    void add_row(QFormLayout& column, Field field, const QString& name, const QString& caption,
                 std::initializer_list<QWidget*> controls);

    void show_range(FillRange range);
    // Const, so reading the form cannot alter the programming or replace a control.
    EasyFill chosen_fill() const;
    void apply();
    void enable_apply();

    // Held by reference: it must outlive the dialog.
    Programming& programming_;
    // The plain pointers start null, so no method may use one before the part of the form that
    // holds it is built.
    QLineEdit* from_box_ = nullptr;
    QLineEdit* to_box_ = nullptr;
    QLineEdit* start_box_ = nullptr;
    QComboBox* spacing_list_ = nullptr;
    QLineEdit* tag_box_ = nullptr;
    QCheckBox* series_box_ = nullptr;
    QComboBox* tone_list_ = nullptr;
    QCheckBox* increase_box_ = nullptr;
    QPushButton* apply_button_ = nullptr;
    std::map<Field, QCheckBox*> ticks_;
    std::map<Field, QComboBox*> code_lists_; ///< each item's data is its code
};

} // namespace qav
