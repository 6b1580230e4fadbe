/*
 * Times the step from one bank to the next in a main window that shows the full test table. The
 * window has to be on screen before the loop, as a hidden one would not repaint.
 */
#include "support/full_table.h"
#include "support/sandbox.h"
#include "tablewin/ui/main_window.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace qav {
namespace {

/// Limit: 16 ms, with the repaint of a window that shows all 50 channels.
void bank_switch(benchmark::State& state)
{
    test::Sandbox sandbox;
    sandbox.programming = test::full_table();
    Document document(sandbox.programming);
    MainWindow window(document, sandbox.programming, sandbox.settings, sandbox.run_state, sandbox.platform);
    window.resize(1200, 1250);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return state.SkipWithError("the window did not open");

    for ([[maybe_unused]] auto round : state) {
        // The remainder wraps round from the last bank to the first, so the loop can run for any
        // number of rounds.
        window.sheet().switch_bank((window.cur_bank() + 1) % numbanks);
        // Repaints wait in the event queue; without this call a round would end before the new
        // bank is drawn.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(bank_switch)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qav
