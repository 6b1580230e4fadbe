#include "link/ui/communication_dialog.h"
#include "platform/serial_ports.h"
#include "support/full_table.h"
#include "support/scanner/simulated_scanner.h"

#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace qav {
namespace {

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

constexpr Selection channels = {.frequencies = true, .scope = Selection::Scope::single_bank, .bank = 0};
constexpr Selection trunk_data = {
    .trunk_ids = true, .trunk_settings = true, .scope = Selection::Scope::single_bank, .bank = 0};

/// Real time, with a note of how long its waits were to last and did.
class WatchedClock final : public Clock {
public:
    Milliseconds now() const override { return real_.now(); }

    bool wait_until(const Condition& done, Milliseconds limit) override
    {
        const auto start = steady_clock::now();
        if (real_.wait_until(done, limit))
            return true;
        pauses += limit;
        short_pauses += steady_clock::now() - start < limit ? 1 : 0;
        return false;
    }

    Milliseconds pauses{};
    int short_pauses = 0;

private:
    SystemClock real_;
};

/// The open dialog, and on a pseudo-terminal a scanner whose first bank is full.
struct Rig : test::Sandbox {
    explicit Rig(Direction direction)
    {
        programming = test::full_table();
        settings.cfg_expert = 1;
        scanner.memory.channels.fill({.frequency = "01465200"});
        scanner.memory.bank(u"A").trunk.type = "TYPE 1";
        scanner.serve_on(terminal);
        terminal.link_as(directory.path(), 1);
        dialog.emplace(direction, world, programming, settings, run_state);
        dialog->show();
        // The dialog greets the scanner from within this wait, which so lasts until that is done.
        SystemClock().wait_until([&] { return !scanner.heard.empty(); }, 5s);
        watched.pauses = {};
    }

    test::PseudoTerminal terminal;
    test::SimulatedScanner scanner;
    SerialPorts serial_ports{platform.folder};
    WatchedClock watched;
    Platform world{platform.folder, messages, file_dialogs, serial_ports, watched, secrets};
    std::optional<CommunicationDialog> dialog;
};

/// Limits: 2 % over the sum of the pauses, no short pause, 2 % of a processor (the scanner's share included).
void transfer(benchmark::State& state, Direction direction, Selection selection)
{
    Rig rig(direction);
    ScannerLink& link = rig.dialog->link();
    const auto start = steady_clock::now();
    const std::clock_t processor_start = std::clock();
    for ([[maybe_unused]] auto round : state) {
        const bool complete = direction == Direction::read ? link.read(selection) : link.send(selection);
        if (!complete || !rig.messages.shown.empty())
            return state.SkipWithError("the transfer failed");
    }
    const Seconds taken = steady_clock::now() - start;
    const Seconds processor(double(std::clock() - processor_start) / CLOCKS_PER_SEC);
    state.counters["percent_over_pauses"] = 100 * (taken / rig.watched.pauses - 1);
    state.counters["percent_processor"] = 100 * (processor / taken);
    state.counters["short_pauses"] = rig.watched.short_pauses;
}

void once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(transfer, read_channels, Direction::read, channels)->Apply(once);
BENCHMARK_CAPTURE(transfer, send_channels, Direction::send, channels)->Apply(once);
BENCHMARK_CAPTURE(transfer, read_trunk_data, Direction::read, trunk_data)->Apply(once);
BENCHMARK_CAPTURE(transfer, send_trunk_data, Direction::send, trunk_data)->Apply(once);

/// Limit: 100 ms from STOP to the end of the transfer.
void transfer_stop(benchmark::State& state)
{
    Rig rig(Direction::send);
    for ([[maybe_unused]] auto round : state) {
        steady_clock::time_point pressed;
        QTimer::singleShot(1250ms, &*rig.dialog, [&] {
            pressed = steady_clock::now();
            rig.dialog->link().stop();
        });
        rig.dialog->link().send(channels);
        state.SetIterationTime(Seconds(steady_clock::now() - pressed).count());
    }
}
BENCHMARK(transfer_stop)->UseManualTime()->Apply(once);

} // namespace
} // namespace qav
