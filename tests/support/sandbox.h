#pragma once

#include "platform/platform.h"
#include "startup/run_state.h"
#include "startup/settings.h"
#include "support/printers.h"
#include "support/virtual_clock.h"
#include "tables/programming.h"

#include <QHash>
#include <QTemporaryDir>

#include <deque>
#include <map>

namespace qav::test {

/// Notes what it is told, and answers as told beforehand. A question without an answer fails the test.
class ScriptedMessages final : public Messages {
public:
    Answer show(const Message& message) override;
    void beep() override { ++beeps; }

    QStringList texts() const;

    std::deque<Answer> answers;
    std::vector<Message> shown;
    int beeps = 0;
};

/// Chooses the given paths in turn, and cancels when there are none left.
class ScriptedFileDialogs final : public FileDialogs {
public:
    std::optional<QString> choose_to_open(const FileRequest& request) override;
    std::optional<QString> choose_to_save(const FileRequest& request) override
    {
        return choose_to_open(request);
    }
    std::optional<QString> BrowseForFolder(const QString&, const QString& start) override
    {
        return choose_to_open({start});
    }

    QStringList choices;
    std::vector<FileRequest> requests;
};

/// Ports that lead to whatever a test has plugged in; the others do not open.
class PluggedPorts final : public Ports {
public:
    QString device(int number) const override { return QString("/dev/test%1").arg(number); }
    std::unique_ptr<Port> port(int number, int baud) override;

    std::map<int, std::function<std::unique_ptr<Port>(int baud)>> plugged;
};

class MemorySecrets final : public Secrets {
public:
    std::optional<QString> read(const QString& name) override;
    void write(const QString& name, const QString& secret) override;

    QHash<QString, QString> stored;
};

/// A world of its own: an empty program folder and registry, scripted dialogs, no ports, virtual time, and
/// the tables and settings of a first start. Fixtures derive from it.
struct Sandbox {
    Sandbox();

    /// Of a file in the program folder.
    QString path(const QString& name) const { return directory.filePath(name); }
    /// Writes such a file and gives its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    /// Empty if there is no such file.
    QByteArray contents(const QString& name) const;
    /// Makes a named pipe, which holds whoever opens it until its other end is opened too, and gives its
    /// path.
    QString make_pipe(const QString& name) const;
    /// Whether that, or what a link of that name leads to, is still a named pipe.
    bool is_pipe(const QString& name) const;

    QTemporaryDir directory;
    ScriptedMessages messages;
    ScriptedFileDialogs file_dialogs;
    VirtualClock clock;
    PluggedPorts ports;
    MemorySecrets secrets;
    Platform platform{ProgramFolder(directory.path()), messages, file_dialogs, ports, clock, secrets};

    Programming programming;
    Settings settings;
    RunState run_state;
};

struct SandboxTest : testing::Test, Sandbox {};

} // namespace qav::test
