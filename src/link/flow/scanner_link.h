#pragma once

#include "link/transfer.h"

namespace qav {

constexpr int shortest_delay = 25;

/// All that the communication dialog does, without its window. Each command runs to its end in one call.
class ScannerLink {
public:
    ScannerLink(Platform& platform, Programming& programming, Settings& settings, RunState& run_state,
                TransferDisplay& display);

    /// See `Transfer` for both.
    void set_cur_bank(int bank) { transfer_.cur_bank = bank; }
    void on_read_started(std::function<void()> call) { transfer_.on_read_started = std::move(call); }

    /// Opens the port, greets the scanner and asks for its trunk types.
    void open(Direction direction);

    /// Each gives whether the transfer has come to its end, closing step included.
    bool read(const Selection& selection);
    bool send(const Selection& selection);

    void delete_bank(const Selection& selection);

    /// Both may be called in the middle of any of the above, which then returns at once. Only `stop` lets
    /// the opening, and the trunk bank or the talkgroup being sent, come to its end first.
    void stop();
    void close();

private:
    bool begin(const Selection& selection, const QString& no_scanner);
    bool selection_is_complete(const QString& verb);
    bool bank_is_chosen(const QString& verb);
    bool send_trunk_data();
    void report_problems();

    Transfer transfer_;
    bool interrupted_ = false; ///< by the user, who then wants no account of it
};

} // namespace qav
