#pragma once

#include "link/flow/scanner_link.h"
#include "support/scanner/simulated_scanner.h"

namespace qav::test {

using Scope = Selection::Scope;

inline const QString timeout_message =
    "Communication Timeout. Please check if scanner is switched on/connected/in remote mode.";

inline Selection channels(int first, int last)
{
    return {.frequencies = true, .scope = Scope::channel_range, .range = {first, last}};
}

inline Selection all_banks(Selection kinds)
{
    kinds.scope = Scope::all_banks;
    return kinds;
}

inline Selection single_bank(int bank, Selection kinds)
{
    kinds.scope = Scope::single_bank;
    kinds.bank = bank;
    return kinds;
}

struct NotedDisplay final : TransferDisplay {
    void show_status(const QString& text) override { statuses << text; }
    void show_state(const QString& text) override { states << text; }
    void show_channel(const QString&) override {}
    void show_progress(int) override {}

    QStringList statuses;
    QStringList states;
};

/// The link to a simulated scanner, for a user who is not asked "Are you sure?".
struct LinkTest : SandboxTest {
    LinkTest()
    {
        scanner.plug_into(*this);
        settings.cfg_expert = 1;
    }

    /// As when the dialog opens. What was said until then is forgotten.
    ScannerLink& open(Direction direction)
    {
        link.emplace(platform, programming, settings, run_state, display);
        link->open(direction);
        scanner.heard.clear();
        messages.shown.clear();
        started = clock.now();
        return *link;
    }

    bool read(const Selection& selection) { return open(Direction::read).read(selection); }
    bool send(const Selection& selection) { return open(Direction::send).send(selection); }

    /// The user presses STOP a moment after that command has gone out.
    void stop_after(const QString& command)
    {
        scanner.on_command = [this, command](const QString& heard) {
            if (heard == command)
                clock.after(1ms, [this] {
                    link->stop();
                    stopped = clock.now();
                });
        };
    }

    /// The commands after the two "SI", each preceded by the pause before it, if any: "MA001|100|RM".
    QString wire() const
    {
        QStringList items;
        Milliseconds last = started + 600ms;
        for (const auto& [command, time] : scanner.heard | std::views::drop(2)) {
            if (time > last)
                items << QString::number((time - last).count());
            items << command;
            last = time;
        }
        return items.join(u'|');
    }

    SimulatedScanner scanner;
    NotedDisplay display;
    std::optional<ScannerLink> link;
    Milliseconds started{};
    Milliseconds stopped{};
};

} // namespace qav::test
