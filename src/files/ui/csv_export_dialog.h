#pragma once

#include "platform/platform.h"
#include "platform/ui/dialog.h"
#include "tables/programming.h"

namespace qav {

/// Asks which table to export, and exports it. It stays open until a file has been written.
class CsvExportDialog : public Dialog {
public:
    CsvExportDialog(const Programming& programming, int cur_bank, Platform& platform,
                    QWidget* parent = nullptr);
};

} // namespace qav
