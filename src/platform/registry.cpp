#include "platform/registry.h"

#include <QFileInfo>
#include <QLockFile>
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

/// Its values are stored together when it closes.
class WritableKey : public OpenKey {
public:
    explicit WritableKey(const QString& key) : OpenKey(key)
    {
        // A lock that names no process was left by a program killed as it began to store; QSettings would
        // wait half a minute before taking it for stale. One that names a process that has ended, it takes
        // for stale at once.
        QLockFile lock(fileName() + ".lock");
        qint64 pid = 0;
        QString host, program;
        if (QFileInfo::exists(fileName() + ".lock") && !lock.getLockInfo(&pid, &host, &program))
            lock.removeStaleLockFile();
    }

    void store(const QString& name, const QString& value) { setValue(name, value.trimmed()); }
};

} // namespace

QString RegReadValue(const QString& key, const QString& name)
{
    return OpenKey(key).value(name).toString();
}

void RegWriteValue(const QString& key, const QString& name, const QString& value)
{
    WritableKey(key).store(name, value);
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

void write_settings(const QList<std::pair<QString, QString>>& texts)
{
    WritableKey key(settings_key);
    for (const auto& [name, text] : texts)
        key.store(name, text + u'x');
}

} // namespace qav
