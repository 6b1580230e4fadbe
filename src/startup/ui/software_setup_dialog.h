#pragma once

#include "platform/file_dialogs.h"
#include "platform/ui/dialog.h"
#include "startup/settings.h"
#include "tables/programming.h"

class QBoxLayout;
class QTabWidget;

namespace qav {

/// The program's options. Ok stores them; "Reset Trunk systems" acts at once.
class SoftwareSetupDialog final : public Dialog {
public:
    SoftwareSetupDialog(Settings& settings, Programming& programming, FileDialogs& file_dialogs,
                        QWidget* parent = nullptr);

private:
    using Number = int Settings::*;

    QBoxLayout* add_page(const QString& caption, const QString& heading);
    QWidget* box(const QString& name, const QString& caption, Number setting);
    QLayout* list(const QString& name, const QString& caption, const QStringList& items, Number setting);
    QLayout* folder(const QString& name, const QString& caption, QString Settings::*setting);
    QLayout* backup_interval();
    void store();

    Settings& settings_;
    /// What the controls show; Ok makes it the settings.
    Settings chosen_;
    FileDialogs& file_dialogs_;
    QTabWidget* tabs_;
};

} // namespace qav
