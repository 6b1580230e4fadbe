#pragma once

#include "platform/platform.h"
#include "platform/ui/dialog.h"
#include "tables/document.h"

class QComboBox;
class QLayout;
class QLineEdit;

namespace qav {

class FrequencyList;

/// Finds frequencies in a file or on the clipboard, and writes those that the user picks into a bank. It
/// can be modal or stand beside the main window.
class TextImportWindow : public Dialog {
public:
    TextImportWindow(Document& document, int cur_bank, Platform& platform, QWidget* parent = nullptr);

    void import_from_clipboard();

private:
    QLayout* move_buttons();
    QLayout* source_buttons();
    QLayout* target_controls(int cur_bank);

    void import_from_file();
    void show_found(const QStringList& frequencies);
    void export_to_clipboard();
    void export_to_table();
    bool nothing_picked() const;
    bool confirmed(const QString& question);
    int start_channel() const;

    Document& document_;
    Platform& platform_;
    FrequencyList* found_;
    FrequencyList* chosen_;
    QLineEdit* start_box_;
    QComboBox* bank_list_;
};

} // namespace qav
