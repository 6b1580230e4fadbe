#pragma once

#include <QList>
#include <QString>

// The current user's registry, or what stands for it on this system. A key is written the Windows way:
// "Software\Vorel\QAV898TB\settings".
namespace qav {

/// The value as stored; empty if there is none.
QString RegReadValue(const QString& key, const QString& name);
void RegWriteValue(const QString& key, const QString& name, const QString& value);

/// Texts are stored with a trailing "x", which tells an empty text from a missing one.
QString read_registry_text(const QString& key, const QString& name, const QString& fallback = {});
void write_registry_text(const QString& key, const QString& name, const QString& text);

/// Texts under the program's own key.
QString ReadSetting(const QString& name, const QString& fallback);
void WriteSetting(const QString& name, const QString& text);
/// Stores the texts together: a program killed meanwhile leaves all of them or none.
void write_settings(const QList<std::pair<QString, QString>>& texts);

} // namespace qav
