/*
 * Replaces what the program would get from the desktop and the system with doubles that a test
 * scripts beforehand and reads afterwards. Messages and file dialogs note each request and use up
 * their queued answers in order; ports come from makers plugged in by number; secrets stay in
 * memory. The sandbox points settings and folders at a temporary directory and offers helpers for
 * files in it.
 */
#include "support/sandbox.h"

#include "platform/text_file.h"

#include <QDir>
#include <QSettings>

#include <sys/stat.h>

namespace qav::test {
namespace {

class MissingPort final : public Port {
public:
    explicit MissingPort(QString device) : device_(std::move(device)) {}

    Status open() override { return Error{device_ + ": No such file or directory", ErrorNumber::not_found}; }
    void close() override {}
    bool is_open() const override { return false; }
    bool write(const QByteArray&) override { return false; }
    QByteArray read() override { return {}; }

private:
    QString device_;
};

} // namespace

Answer ScriptedMessages::show(const Message& message)
{
    shown.push_back(message);
    if (message.buttons == Buttons::ok)
        return Answer::ok;
    // The failure is only recorded and the code under test goes on, so it gets the answer that
    // declines.
    if (answers.empty()) {
        ADD_FAILURE() << "Unexpected question: " << message.text;
        return message.buttons == Buttons::yes_no ? Answer::no : Answer::cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList ScriptedMessages::texts() const
{
    QStringList texts;
    for (const Message& message : shown)
        texts << message.text;
    return texts;
}

std::optional<QString> ScriptedFileDialogs::choose_to_open(const FileRequest& request)
{
    requests.push_back(request);
    return choices.isEmpty() ? std::nullopt : std::optional(choices.takeFirst());
}

std::unique_ptr<Port> PluggedPorts::port(int number, int baud)
{
    // A number with nothing plugged in still gives a port, one whose open() fails with not_found.
    return plugged.contains(number) ? plugged[number](baud) : std::make_unique<MissingPort>(device(number));
}

std::optional<QString> MemorySecrets::read(const QString& name)
{
    return stored.contains(name) ? std::optional(stored[name]) : std::nullopt;
}

void MemorySecrets::write(const QString& name, const QString& secret)
{
    // An empty secret deletes the entry, so a later read gives nothing, not an empty text.
    if (secret.isEmpty())
        stored.remove(name);
    else
        stored[name] = secret;
}

Sandbox::Sandbox()
{
    // Holds for the whole process and for QSettings objects made later, so the sandbox must exist
    // before them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(".registry"));
    settings.open_dir = settings.save_dir = settings.back_dir = directory.path();
}

QString Sandbox::write(const QString& name, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(path(name)).path());
    EXPECT_TRUE(write_file(path(name), bytes)) << name;
    return path(name);
}

QByteArray Sandbox::contents(const QString& name) const
{
    const auto bytes = read_file(path(name));
    return bytes ? *bytes : QByteArray();
}

QString Sandbox::make_pipe(const QString& name) const
{
    EXPECT_EQ(mkfifo(qPrintable(path(name)), 0600), 0) << name;
    return path(name);
}

bool Sandbox::is_pipe(const QString& name) const
{
    struct stat status {};
    // stat follows links, unlike lstat, so a link to a pipe counts.
    return stat(qPrintable(path(name)), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace qav::test
