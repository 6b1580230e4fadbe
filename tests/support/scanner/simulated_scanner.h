#pragma once

#include "support/pseudo_terminal.h"
#include "support/sandbox.h"
#include "support/scanner/state.h"

#include <limits>

namespace qav::test {

enum class Fault {
    silence,     ///< the command is lost
    refusal,     ///< "ERR"
    split,       ///< the reply comes in two pieces
    stray_bytes, ///< line noise precedes the reply
    no_cr,
    vanish, ///< the cable is pulled
};

/// A BC898T in remote mode, at the far end of an in-process port or of a pseudo-terminal.
class SimulatedScanner : public ScannerState {
public:
    struct Heard {
        QString command;
        Milliseconds time;
    };

    SimulatedScanner() = default;
    Q_DISABLE_COPY_MOVE(SimulatedScanner)

    /// Serves on the sandbox's clock. Calling it again undoes `Fault::vanish`.
    void plug_into(Sandbox& sandbox, int port_number = 1);
    /// Serves in real time, from the event loop.
    void serve_on(PseudoTerminal& terminal);

    /// Spoils the next so many commands that begin with `prefix`.
    void fail(const QString& prefix, Fault fault, int times = std::numeric_limits<int>::max());
    /// Spoils every command from the first that begins with `prefix` on.
    void fail_from(const QString& prefix, Fault fault);
    void recover() { faults_.clear(); }

    /// Of `heard`.
    QStringList commands() const;

    std::vector<Heard> heard;
    QByteArray received; ///< with the line ends
    /// Called for each command before it is carried out.
    std::function<void(const QString&)> on_command;
    /// With none, a reply is there as soon as its command has been written.
    Milliseconds latency{};

    // The in-process port
    bool port_open = false;
    int times_opened = 0;

private:
    class PluggedPort;

    struct Spoiler {
        QString prefix;
        Fault fault;
        int times;
        bool spreads;
    };

    /// How the scanner is connected.
    struct Cable {
        std::function<Milliseconds()> now;
        std::function<void(Milliseconds, std::function<void()>)> after;
        std::function<void(const QByteArray&)> send;
        std::function<void()> pull;
    };

    void receive(const QByteArray& bytes);
    void obey(const QString& command);
    std::optional<Fault> fault_for(const QString& command);
    void reply(const QByteArray& bytes, Milliseconds delay);

    Cable cable_;
    std::vector<Spoiler> faults_;
    QByteArray unfinished_command_;
    QByteArray unsent_;
    QByteArray unread_;
    bool plugged_ = false;
    QObject timers_;
};

} // namespace qav::test
