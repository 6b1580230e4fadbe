#pragma once

#include <QFont>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace qav {

/// What the key types; nothing for a key that moves, deletes or is a shortcut.
std::optional<QChar> typed_character(const QKeyEvent& key);

/// Discards typed characters that are not accepted. Unlike a validator it does not lock a box whose loaded
/// or pasted text holds others.
void filter_keys(QLineEdit& box, std::function<bool(QChar)> accepts);

/// A label that follows the length of the box's text.
QLabel* length_label(const QString& name, const QLineEdit& box);

/// "Courier New" if a fixed width is wanted and that font is installed; else the usual font is to be used.
std::optional<QFont> tag_font(bool fixed_width);

} // namespace qav
