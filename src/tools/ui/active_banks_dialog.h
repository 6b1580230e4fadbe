#pragma once

#include "platform/ui/dialog.h"
#include "tables/programming.h"

class QGridLayout;

namespace qav {

/// Chooses the memory banks that the scanner scans and the search banks that it searches.
class ActiveBanksDialog final : public Dialog {
public:
    explicit ActiveBanksDialog(Programming& programming, QWidget* parent = nullptr);

private:
    void add_row(QGridLayout& grid, const QString& name, const QString& caption, Table<int, numbanks>& flags);
};

} // namespace qav
