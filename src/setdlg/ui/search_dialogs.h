#pragma once

#include "setdlg/search_limits.h"
#include "setdlg/ui/scanner_dialog.h"

class QComboBox;
class QLineEdit;

namespace qav {

/// Edits the ten search ranges, by hand or from the presets, and reads and sends their limits.
class SearchRangesDialog final : public ScannerDialog {
public:
    SearchRangesDialog(Programming& programming, const ScannerAccess& access, QWidget* parent = nullptr);

private:
    struct RangeRow {
        QLineEdit* start;
        QLineEdit* end;
        QComboBox* mode;
        QComboBox* step;
        QLineEdit* tag;
    };

    QLayout* make_ranges(const Settings& settings);
    QLayout* make_presets(const ProgramFolder& folder);
    void show_ranges();
    void store(SearchRanges& stored) const;

    SearchRanges ranges_;
    std::vector<RangeRow> rows_;
};

/// Has the scanner search one of the presets, in its search bank J.
class SearchExtenderDialog final : public ScannerDialog {
public:
    explicit SearchExtenderDialog(const ScannerAccess& access, QWidget* parent = nullptr);
};

} // namespace qav
