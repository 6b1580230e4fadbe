#pragma once

#include "platform/ui/dialog.h"
#include "startup/settings.h"
#include "tables/programming.h"

class QLineEdit;

namespace qav {

/// Edits the names of one bank's scan lists. Ok writes them straight into the tables.
class ListNamesDialog final : public Dialog {
public:
    ListNamesDialog(Programming& programming, const Settings& settings, int trunk_tag_bank,
                    QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Table<QLineEdit*, lists_per_bank> boxes_;
    bool edited_ = false;
};

} // namespace qav
