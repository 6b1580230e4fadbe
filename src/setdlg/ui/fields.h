#pragma once

#include "startup/settings.h"

#include <QLayout>
#include <QLineEdit>

#include <functional>
#include <vector>

// The controls of the setting dialogs. A box writes its text back only when the user edits it, so odd text
// from a file survives being looked at.
namespace qav {

/// A box for `text`, which must outlive it, wide enough for `length` characters.
QLineEdit* text_box(const QString& name, QString& text, int length, std::function<bool(QChar)> accepts);
QLineEdit* tag_box(const QString& name, QString& tag, const Settings& settings);

/// Shows a text that may be longer than the user could have typed.
void show_text(QLineEdit& box, const QString& text);

struct LabelledControl {
    QString caption;
    QWidget* control;
};

/// The rows from top to bottom, in so many columns.
QLayout* in_columns(const std::vector<LabelledControl>& rows, int columns);

} // namespace qav
