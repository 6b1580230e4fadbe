#pragma once

#include "platform/ui/dialog.h"
#include "startup/settings.h"
#include "tables/programming.h"

class QLabel;
class QLineEdit;

namespace qav {

/// Reports, one at a time, the channels whose frequency or tag contains a text.
class FindDialog final : public Dialog {
public:
    FindDialog(const Programming& programming, int cur_bank, Settings& settings, QWidget* parent = nullptr);

private:
    /// Two options, of which the second is chosen when the setting is 1.
    QWidget* options(const QString& name, const QStringList& captions, int& setting);
    QLayout* result_line();
    void find_next();

    const Programming& programming_;
    const int cur_bank_;
    const Settings& settings_;
    int find_pos_ = 0; ///< the number of the channel last found; 0 to start again
    QLineEdit* text_box_;
    QLabel* number_label_;
    QLabel* letter_label_;
};

} // namespace qav
