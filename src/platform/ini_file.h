#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace qav {

/// The values of an ini file. Names match whatever their case; of two equal keys the first holds.
class IniFile {
public:
    /// A file that cannot be read has no keys.
    explicit IniFile(const QString& path);

    std::optional<QString> value(const QString& section, const QString& key) const;

private:
    QHash<std::pair<QString, QString>, QString> values_;
};

} // namespace qav
