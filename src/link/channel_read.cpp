/*
 * Reads the selected channels from the scanner, one at a time, into the programming table. A
 * channel is selected with "MA", whose reply gives frequency and flags, and then asked for its
 * mode, step and tone. The replies are gathered in a local copy that reaches the table only when
 * the whole channel has been answered. A channel whose replies make no sense is noted and passed
 * over, while a missing reply that outlasts the retries ends the read.
 */
#include "link/channel_read.h"

#include "link/bank_exchange.h"
#include "link/channel_replies.h"
#include "link/protocol.h"
#include "link/trace.h"
#include "link/watchdog.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qav {
namespace {

struct Request {
    const char* command;
    XferState state;
    bool (*parse)(const QString& reply, Channel& channel);
    // Without a frequency the mode and step are not asked for, but the tone still is.
    bool also_when_empty;
};

/// What follows a channel's "MA".
constexpr Request requests[] = {
    {"RM", XferState::mode, parse_mode, false},
    {"ST", XferState::step, parse_step, false},
    {"CS", XferState::tone, parse_tone, true},
};

/// Empties the rows of a bank that hold none of the scanner's channels, as a read that replaces the bank
/// does once it has read the bank to its end. Those beyond the fiftieth only a file can have filled.
void empty_rows_not_read(Programming& programming, int bank, bool all_banks)
{
    Bank& channels = programming.channels[bank];
    // Row 0 is no channel of the scanner, whose channels begin at row 1 of a bank.
    channels[0] = emptied_channel();
    if (all_banks)
        std::fill_n(channels.begin() + chans_per_bank + 1, file_chans_per_bank - chans_per_bank,
                    emptied_channel());
}

class ChannelReader {
public:
    // A channel range merges whatever the user chose, since it need not cover whole banks.
    explicit ChannelReader(Transfer& transfer)
        : transfer_(transfer), trace_(transfer.folder, "rxdat.txt"),
          replaces_banks_(!transfer.selection.merge &&
                          transfer.selection.scope != Selection::Scope::channel_range)
    {
    }

    /// Gives the first channel that it has not read, or the one after the last.
    int read(Span channels)
    {
        int number = channels.first;
        for (; number <= channels.last; ++number) {
            transfer_.show_channel(number, zero_padded(number, 3));
            if (number != channels.first)
                trace_.write(QString("%1 %2").arg(select_channel(number)).arg(transfer_.cur_bank));
            // On a break the number stays at the channel that failed, which tells the caller where
            // the unread part begins.
            if (!with_retries(transfer_, [&] { return read_channel(number); }))
                break;
            // Waits for the bank's last channel, so a read that breaks off inside a bank leaves
            // these rows alone.
            if (replaces_banks_ && channel_in_bank(number) == chans_per_bank)
                empty_rows_not_read(transfer_.programming, bank_of(number),
                                    transfer_.selection.scope == Selection::Scope::all_banks);
        }
        transfer_.note_channels("These channels could not be read:", unread_);
        transfer_.note_channels("The mode, step or tone of these channels could not be read:", incomplete_);
        return number;
    }

private:
    // Gives an error only for a missing reply. The table is not touched before the end, so another
    // attempt starts from a fresh copy.
    Attempt read_channel(int number)
    {
        const Reply report = ask(number, select_channel(number), XferState::channel);
        if (!report)
            return report.error();
        trace_.write(report->contains(channel_marker(number))
                         ? QString("channelmarker found %1").arg(number % 100)
                         : "channelmarker not found " + zero_padded(number, 3));

        // What the replies do not mention keeps the value it has here: that of an emptied row when
        // banks are replaced, otherwise that of the table.
        Channel channel = replaces_banks_ ? emptied_channel() : transfer_.programming.channel(number);
        const bool selected = parse_channel(*report, number, channel);
        const bool empty = selected && to_hertz(channel[Field::frequency]) == 0;
        bool complete = true;
        for (const Request& request : requests) {
            if (empty && !request.also_when_empty)
                continue;
            transfer_.scanner.pause(transfer_.step_delay());
            const Reply reply = ask(number, request.command, request.state);
            if (!reply)
                return reply.error();
            // The parser stands before the "or" so that it also runs for an empty channel, whose
            // tone is taken if it is there but not missed if it is not.
            complete &= request.parse(*reply, channel) || empty;
        }

        // If "MA" failed, the other replies were about whichever channel was selected before.
        if (!selected) {
            // Returned as done and not as an error, so the read goes on with the next channel and
            // the table keeps its row.
            unread_.push_back(number);
            return {};
        }
        transfer_.programming.channel(number) = channel;
        if (!complete)
            incomplete_.push_back(number);
        return {};
    }

    // A reply is shown without its control characters but traced as it came; a missing one leaves
    // no trace here.
    Reply ask(int number, const QString& command, XferState state)
    {
        const Reply reply = exchange(transfer_, command, state);
        if (reply) {
            transfer_.display.show_status(without_controls(*reply));
            trace_.write(
                QString("FD:%1 %2 %3 ").arg(int(state)).arg(bank_of(number)).arg(channel_in_bank(number)) +
                *reply);
        }
        return reply;
    }

    Transfer& transfer_;
    Trace trace_;
    /// With what the scanner holds, instead of merging into the table.
    bool replaces_banks_;
    std::vector<int> unread_;
    std::vector<int> incomplete_;
};

} // namespace

bool read_channels(Transfer& transfer)
{
    const Selection& selection = transfer.selection;
    const bool single_bank = selection.scope == Selection::Scope::single_bank;
    transfer.on_read_started();
    // Set before anything is read, so it also holds after a read that fails, and a read of another
    // scope clears it.
    transfer.run_state.one_bank_read = single_bank;

    if (single_bank) {
        transfer.display.show_status("Reading priority channel");
        read_priority_channel(transfer, *selection.bank);
    }
    const Span channels = selection.channels();
    // If the user stopped during the priority channel, the whole selection counts as not read.
    const int not_read = transfer.scanner.stopped() ? channels.first : ChannelReader(transfer).read(channels);
    // With channels 1 to 50 selected and a failure at 20, 20 to 50 are listed as kept, while those
    // before it have already been handled.
    if (not_read <= channels.last) {
        const auto numbers = std::views::iota(not_read, channels.last + 1);
        const QString kept = "Channels not read, kept as they were: " +
                             list_channels(std::vector<int>(numbers.begin(), numbers.end()));
        transfer.problems << kept;
        transfer.display.show_status(kept);
        return false;
    }
    transfer.display.show_progress(0);
    return true;
}

} // namespace qav
