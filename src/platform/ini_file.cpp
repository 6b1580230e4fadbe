/*
 * Reads a whole ini file into a hash once, with section and key names in lower case so that
 * lookups can ignore case.
 */
#include "platform/ini_file.h"

#include "platform/text_file.h"

namespace qav {

IniFile::IniFile(const QString& path)
{
    auto reader = TextReader::of_file(path);
    QString section;
    while (const auto untrimmed = reader.line()) {
        const QString line = untrimmed->trimmed();
        if (line.startsWith(u'[')) {
            section = line.sliced(1).section(u']', 0, 0).trimmed().toLower();
        } else if (line.contains(u'=')) {
            // Keys above the first section header go under an empty section name.
            const std::pair name(section, line.section(u'=', 0, 0).trimmed().toLower());
            // Only the first "=" separates: "a=b=c" stores "b=c" under "a".
            if (!values_.contains(name))
                values_.insert(name, line.section(u'=', 1).trimmed());
        }
    }
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const auto found = values_.find({section.toLower(), key.toLower()});
    if (found == values_.end())
        return std::nullopt;
    return *found;
}

} // namespace qav
