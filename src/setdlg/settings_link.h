#pragma once

#include "link/conversation.h"

#include <QStringList>

namespace qav {

/// The line of one setting dialog. Every failure is an error that can be shown as it is.
class SettingsLink {
public:
    /// `opening` is the key or two with which this dialog's conversations begin.
    SettingsLink(Platform& platform, const Settings& settings, const RunState& run_state,
                 QStringList opening);

    /// Opens the port and sends the opening commands, unless that has been done.
    Status connect();
    /// Fails unless a BC898 answers.
    Status identify();

    /// Sends the commands in turn, up to the first that is refused or not answered.
    Status set(const QStringList& commands, Milliseconds limit = Conversation::reply_limit);
    /// What follows `key` in the command's reply.
    Result<QString> ask(const QString& command, const QString& key);

    void stop() { line_.stop(); }
    bool stopped() const { return line_.stopped(); }

private:
    Result<QString> exchange(const QString& command, Milliseconds pause, Milliseconds limit);

    Conversation line_;
    QStringList opening_;
    Milliseconds pace_;
};

/// The error for a reply that is not what the command calls for.
Error strange_reply(const QString& command);

} // namespace qav
