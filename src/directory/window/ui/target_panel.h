#pragma once

#include "directory/window/import_options.h"
#include "tables/programming.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace qav {

/// The lower part of the import window: the bank to import into, its new name, and the Import button.
class TargetPanel final : public QWidget {
public:
    TargetPanel(ImportOptions& options, std::function<void()> on_import);

    void list_banks(const Programming& programming);
    void set_directory_name(const QString& name);

private:
    QWidget* naming_frame();

    ImportOptions& options_;
    QLineEdit* directory_name_;
    QComboBox* banks_;
};

} // namespace qav
