#pragma once

#include "platform/platform.h"
#include "startup/run_state.h"
#include "startup/settings.h"

namespace qav {

/// Why there is no reply.
enum class NoReply {
    silence,
    unfinished, ///< it began, but its CR never came
    stopped,
    unsendable, ///< `Port::send` refused the command, so none will come
};
using Reply = Result<QString, NoReply>;

/// The line to the scanner, for code that talks in a straight line: send, await the reply, pause.
///
/// Events are handled during every wait. After `stop` no wait waits and nothing is sent, so whatever was
/// talking runs out at once; it needs to look at `stopped` only before it acts on a missing reply.
class Conversation {
public:
    /// How long the scanner may take to begin a reply, and then to finish it.
    static constexpr Milliseconds reply_limit = 1s;
    static constexpr Milliseconds line_limit = 2s;

    /// On the port and at the speed of the settings. The port is not open yet, and closes with this object.
    Conversation(Platform& platform, const Settings& settings, const RunState& run_state);

    /// Does nothing if the port is open.
    Status open() { return port_->open(); }
    void close() { port_->close(); }
    /// Closes and opens it. If that fails, the next command will.
    void reopen();
    bool is_open() const { return port_->is_open(); }

    /// Every command of a conversation leaves through here. False if it did not: after `stop`, on a dead
    /// port, or because `Port::send` refused it.
    bool send(const QString& command, const QString& line_end);
    bool send(const QString& command) { return send(command, run_state_.line_end); }
    /// Whether `Port::send` would let the command leave.
    bool can_send(const QString& command) const { return Port::can_send(command, run_state_.line_end); }

    /// False if stopped.
    bool pause(Milliseconds length);

    /// All that has arrived.
    QString take_input();
    void discard_input() { take_input(); }

    /// Adds what arrives to `text` until `enough` says so (true) or the limit has passed.
    bool collect(QString& text, const std::function<bool(const QString&)>& enough, Milliseconds limit);

    /// What arrives up to a closing CR, which it includes.
    Reply await_reply();

    /// Drops old input, sends the command and awaits its reply. A command that cannot be sent is not waited
    /// for.
    Reply ask(const QString& command);
    /// Drops old input, sends the command, and gives whatever has arrived after a fixed time.
    QString ask_and_wait(const QString& command, Milliseconds wait);

    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    bool stopped() const { return stopped_; }

private:
    bool wait_until(const Clock::Condition& done, Milliseconds limit);

    Clock& clock_;
    const RunState& run_state_;
    std::unique_ptr<Port> port_;
    bool stopped_ = false;
};

/// What to tell the user when `open` has failed.
QString port_unavailable(const Error& error);

/// Whether the text ends where a reply does.
bool ends_reply(const QString& text);

} // namespace qav
