#pragma once

#include "link/conversation.h"

#include <QStringList>

namespace qav {

/// What the scanner shows. A text that it has not reported lately is empty.
struct PanelDisplay {
    /// Why there is nothing to show, if that is so.
    QString trouble;
    QString frequency;
    QString channel;
    QString tone;
    QString bank;
    QString signal;
    QString mode;
    QString voice_frequency; ///< of the trunked call being followed
    QString squelch;

    bool operator==(const PanelDisplay&) const = default;
};

/// Mirrors the scanner's display and presses its keys. It never waits: each `tick` takes what has arrived
/// and sends one command, and replies are known by their form, so a late or lost one shifts nothing.
class FrontPanel {
public:
    static constexpr Milliseconds tick_interval = 100ms;

    FrontPanel(Platform& platform, const Settings& settings, const RunState& run_state);

    void tick();
    /// The key goes out at the next tick, in place of a poll.
    void press(const QString& key_command);
    void close() { line_.close(); }

    PanelDisplay display() const;

private:
    /// A text of the display and when it was last reported.
    struct Reading {
        QString PanelDisplay::*text;
        Milliseconds time;
    };

    void keep_port_open();
    void take_reply(const QString& reply);
    void report(QString PanelDisplay::*text, const QString& value);

    Conversation line_;
    Clock& clock_;
    QStringList keys_;
    std::size_t next_poll_ = 0;
    QString unfinished_reply_;
    QString port_trouble_;
    std::optional<Milliseconds> last_opening_;
    PanelDisplay reported_;
    std::vector<Reading> readings_;
};

} // namespace qav
