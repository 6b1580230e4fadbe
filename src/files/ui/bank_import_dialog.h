#pragma once

#include "files/imported_banks.h"
#include "platform/messages.h"
#include "platform/ui/dialog.h"

class QButtonGroup;
class QLabel;
class QLayout;
class QPushButton;

namespace qav {

/// All in which the imports from ICF and memory files differ.
struct BankImportStyle {
    struct Destination {
        QString caption;
        bool red = false;
    };

    QString name;
    QString title;
    QString viewer_heading;
    QStringList columns;
    int rows = 0;
    QString source_heading;
    QStringList sources;
    bool has_names = false;            ///< the file's bank names can be shown on the sources
    bool source_enables_apply = false; ///< as a destination always does
    std::vector<Destination> destinations;
    QString advice;
    QString red_warning; ///< may be empty
    bool (*is_used)(const Programming&, int bank) = bank_used;
    QString (*not_empty_text)(int bank) = nullptr;
};

/// Shows the banks of a file side by side and copies them into the tables, one at a time or all at once.
/// Without banks it can only be closed.
class BankImportDialog : public Dialog {
public:
    BankImportDialog(BankImportStyle style, std::vector<ImportedBank> banks, Programming& programming,
                     Messages& messages, QWidget* parent = nullptr);

    int source_bank() const;
    void set_source_bank(int bank);

private:
    QWidget* viewer_box();
    QWidget* source_box();
    QWidget* destination_box();
    QLayout* notes();
    QLayout* commands();

    void toggle_names(QPushButton& names_button);
    void offer_apply();
    void apply();
    void import_all();

    BankImportStyle style_;
    std::vector<ImportedBank> banks_;
    Programming& programming_;
    Messages& messages_;
    QButtonGroup* sources_;
    QButtonGroup* destinations_;
    QLabel* red_warning_;
    QPushButton* apply_button_;
    bool showing_names_ = false;
};

} // namespace qav
