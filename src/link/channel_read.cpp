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
    bool also_when_empty;
};

/// What follows a channel's "MA".
constexpr Request requests[] = {
    {"RM", XferState::mode, parse_mode, false},
    {"ST", XferState::step, parse_step, false},
    {"CS", XferState::tone, parse_tone, true},
};

/// Also the channels beyond the fiftieth, which only a file can have filled.
void clearallmem(Programming& programming)
{
    for (int bank = 0; bank < numbanks; ++bank) {
        clear_bank(programming, bank);
        Bank& channels = programming.channels[bank];
        std::fill_n(channels.begin() + 1, file_chans_per_bank, channels[0]);
    }
}

void clearcurrentmem(Programming& programming, int bank)
{
    clear_bank(programming, bank);
}

class ChannelReader {
public:
    explicit ChannelReader(Transfer& transfer) : transfer_(transfer), trace_(transfer.folder, "rxdat.txt") {}

    bool read(Span channels)
    {
        const bool finished = std::ranges::all_of(channels.each(), [&](int number) {
            transfer_.show_channel(number, zero_padded(number, 3));
            if (number != channels.first)
                trace_.write(QString("%1 %2").arg(select_channel(number)).arg(transfer_.cur_bank));
            return with_retries(transfer_, [&] { return read_channel(number); });
        });
        transfer_.note_channels("These channels could not be read:", unread_);
        transfer_.note_channels("The mode, step or tone of these channels could not be read:", incomplete_);
        return finished;
    }

private:
    Attempt read_channel(int number)
    {
        const Reply report = ask(number, select_channel(number), XferState::channel);
        if (!report)
            return report.error();
        trace_.write(report->contains(channel_marker(number))
                         ? QString("channelmarker found %1").arg(number % 100)
                         : "channelmarker not found " + zero_padded(number, 3));

        Channel channel = transfer_.programming.channel(number);
        const bool selected = parse_channel(*report, number, channel);
        const bool empty = selected && wire_frequency(channel[Field::frequency]) == no_frequency;
        bool complete = true;
        for (const Request& request : requests) {
            if (empty && !request.also_when_empty)
                continue;
            transfer_.scanner.pause(transfer_.step_delay());
            const Reply reply = ask(number, request.command, request.state);
            if (!reply)
                return reply.error();
            complete &= request.parse(*reply, channel) || empty;
        }

        // If "MA" failed, the other replies were about whichever channel was selected before.
        if (!selected) {
            unread_.push_back(number);
            return {};
        }
        transfer_.programming.channel(number) = channel;
        if (!complete)
            incomplete_.push_back(number);
        return {};
    }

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
    std::vector<int> unread_;
    std::vector<int> incomplete_;
};

} // namespace

bool read_channels(Transfer& transfer)
{
    const Selection& selection = transfer.selection;
    const bool single_bank = selection.scope == Selection::Scope::single_bank;
    transfer.on_read_started();
    transfer.run_state.one_bank_read = single_bank;

    if (single_bank) {
        transfer.display.show_status("Reading priority channel");
        read_priority_channel(transfer, *selection.bank);
        if (transfer.scanner.stopped())
            return false;
        if (!selection.merge)
            clearcurrentmem(transfer.programming, *selection.bank);
    } else if (selection.scope == Selection::Scope::all_banks && !selection.merge) {
        clearallmem(transfer.programming);
    }

    if (!ChannelReader(transfer).read(selection.channels()))
        return false;
    transfer.display.show_progress(0);
    return true;
}

} // namespace qav
