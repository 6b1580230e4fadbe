#pragma once

#include "link/conversation.h"
#include "link/selection.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace qav {

/// Where a transfer shows how far it has come.
class TransferDisplay {
public:
    virtual ~TransferDisplay() = default;

    virtual void show_status(const QString& text) = 0;
    /// The `XferState`, the count of retries, or "???" after a refusal.
    virtual void show_state(const QString& text) = 0;
    virtual void show_channel(const QString& text) = 0;
    virtual void show_progress(int percent) = 0;
};

/// Which reply is awaited, by the number that the user sees.
enum class XferState {
    channel = 1,
    mode,
    step,
    tone,
    program = 20, ///< the eight settings that follow are 21..28
    last_setting = 28,
    trunk_type = 34,
    talkgroup = 36,
};

/// What the steps of a Read or a Send work with. Each step gives whether the transfer is to go on.
struct Transfer {
    Transfer(Platform& platform, Programming& programming, Settings& settings, RunState& run_state,
             TransferDisplay& display);

    /// The delay on the dialog's slider, which can change at any time.
    Milliseconds step_delay() const { return Milliseconds(settings.cfg_delay1); }

    void show_progress(int done, int total) { display.show_progress(total > 0 ? 100 * done / total : 0); }
    void show_channel(int number, const QString& text);
    void show_state(XferState state) { display.show_state(QString::number(int(state))); }

    /// Asks a question of several lines, to which Yes is a grave answer.
    bool confirm(const QStringList& lines);
    /// Warns that sending all banks will clear what a read of one bank has left out.
    bool confirm_all_after_one_bank(const QString& history, const QString& consequence);

    /// Notes the channels, if any, for the message at the end.
    void note_channels(const QString& problem, const std::vector<int>& numbers);
    /// Notes, once, a value of the tables that does not go to the scanner as it stands, because the scanner
    /// has no such value: "A 2", "tone", "999".
    void hold_back(const QString& place, const QString& field, const QString& value);
    /// What the user is told of those values, if anything.
    std::optional<QString> held_back_values() const;

    /// Ends the transfer and leaves the line ready for the next.
    void stop();
    /// The same, saying why unless the user has stopped it. Always false, for a step to return.
    bool give_up(NoReply reason);
    /// Holds `stop` back until `step` is done, for a short step that would leave the scanner half set up or
    /// inside its menu.
    void without_stopping(const std::function<void()>& step);

    Messages& messages;
    const ProgramFolder& folder;
    Programming& programming;
    Settings& settings;
    RunState& run_state;
    TransferDisplay& display;
    Conversation scanner;

    Selection selection;
    /// What went wrong without ending the transfer.
    QStringList problems;
    /// What `hold_back` has noted.
    QStringList held_back;
    /// The pacing delay, rounded to whole seconds: usually none.
    std::chrono::seconds pace_secs;
    /// What the scanner holds, for the banks that have said so.
    Table<std::optional<QString>, numbanks> scanner_trunk_types;
    /// The bank that the main window shows; only the read trace mentions it.
    int cur_bank = 0;
    /// Called before a read replaces the first thing in the tables.
    std::function<void()> on_read_started = [] {};

private:
    bool stop_held_back_ = false;
    bool stop_pressed_ = false; ///< while it was held back
};

} // namespace qav
