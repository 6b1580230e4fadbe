/*
 * Drives the import window as a user would, against a local service with scripted answers, and
 * times how long a system with 10,000 talkgroups takes to be listed and ticked. The answers must
 * be in place before the window asks for them.
 */
#include "directory/window/ui/import_window.h"
#include "support/import_window_user.h"
#include "support/made_up_county.h"
#include "support/sandbox.h"

#include <QLabel>

#include <benchmark/benchmark.h>

namespace qav::test {
namespace {

/// From the choice of the system, over loopback, until all its talkgroups are on show and ticked.
void list_and_tick_10000_talkgroups(benchmark::State& state)
{
    Sandbox sandbox;
    DirectoryService service;
    service.advertise();
    service.scripted["getTrsTalkgroupCats"] =
        DirectoryService::answer("getTrsTalkgroupCats", "<item><tgCid>1011</tgCid></item>");
    service.scripted["getTrsTalkgroups"] =
        DirectoryService::answer("getTrsTalkgroups", many_talkgroups(10'000));
    Document document(sandbox.programming);
    // Declared before the window that uses it, so it is destroyed after it.
    ImportWindowMemory memory;
    ImportWindow window(document, sandbox.platform, sandbox.settings, memory);
    // These three steps stand outside the loop, so opening the window and finding the county are
    // not timed.
    show(window);
    go_to_alder_county(window);
    click(window, "trunk_option");

    for (auto _ : state) {
        pick(window, "system_box", "Alder County Public Safety / Motorola");
        click(window, "talkgroup_expand");
        click(window, "talkgroup_select_all");
        // Handles the events still in the queue, such as repaints, so that they count towards the
        // round that caused them.
        QCoreApplication::processEvents();
    }
    // Looked at once, after the last round, so the check adds nothing to the measured time.
    if (control<QLabel>(window, "count_label").text() != "10000 / 10000")
        state.SkipWithError("not all talkgroups are listed and ticked");
}
BENCHMARK(list_and_tick_10000_talkgroups)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qav::test
