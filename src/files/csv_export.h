#pragma once

#include "platform/file_dialogs.h"
#include "tables/programming.h"

#include <QStringList>

namespace qav {

enum class ExportKind { current_bank, all_banks, search_ranges, current_talkgroups, all_talkgroups };

/// Values are not quoted, so a "," or ";" in one becomes a blank.
struct CsvFile {
    QStringList lines;
    QStringList problems; ///< a message for each bank that breaks off
};

CsvFile csv_file(const Programming& programming, ExportKind export_kind, int cur_bank);

/// Asks for a file and writes it. Gives whether it was written.
bool export_csv(const Programming& programming, ExportKind export_kind, int cur_bank, FileDialogs& dialogs,
                Messages& messages);

} // namespace qav
