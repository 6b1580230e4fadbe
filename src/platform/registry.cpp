#include "platform/registry.h"

#include <QSettings>

namespace qav {
namespace {

constexpr auto settings_key = R"(Software\Vorel\QAV898TB\settings)";

class OpenKey : public QSettings {
public:
    explicit OpenKey(const QString& key) : QSettings(key.section(u'\\', 1, 1), key.section(u'\\', 2, 2))
    {
        setFallbacksEnabled(false);
        beginGroup(key.section(u'\\', 3));
    }
};

} // namespace

QString RegReadValue(const QString& key, const QString& name)
{
    return OpenKey(key).value(name).toString();
}

void RegWriteValue(const QString& key, const QString& name, const QString& value)
{
    OpenKey(key).setValue(name, value.trimmed());
}

QString read_registry_text(const QString& key, const QString& name, const QString& fallback)
{
    const QString stored = RegReadValue(key, name);
    return stored.isEmpty() ? fallback : stored.chopped(1);
}

void write_registry_text(const QString& key, const QString& name, const QString& text)
{
    RegWriteValue(key, name, text + u'x');
}

QString ReadSetting(const QString& name, const QString& fallback)
{
    return read_registry_text(settings_key, name, fallback);
}

void WriteSetting(const QString& name, const QString& text)
{
    write_registry_text(settings_key, name, text);
}

} // namespace qav
