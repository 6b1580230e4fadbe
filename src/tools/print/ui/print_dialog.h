#pragma once

#include "platform/messages.h"
#include "platform/ui/dialog.h"
#include "tools/print/printouts.h"

class QButtonGroup;
class QPrinter;

namespace qav {

/// Chooses a printout and prints it. The printer is the caller's, so that its set-up outlasts the dialog.
class PrintDialog final : public Dialog {
public:
    PrintDialog(print::Source source, int cur_bank, QPrinter& printer, Messages& messages,
                QWidget* parent = nullptr);

private:
    QWidget* choices_frame();
    void set_up_printer();
    void print_choice();

    const print::Source source_;
    const int cur_bank_;
    QPrinter& printer_;
    Messages& messages_;
    QButtonGroup* choices_;
    QString approved_file_; ///< just named in Setup Printer, which asks before replacing a file
};

} // namespace qav
