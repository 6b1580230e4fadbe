#include "files/free_text.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

namespace {

// The worst case: a single line, so that nothing ends the search early, in which no frequency repeats.
void search_5_mb_for_frequencies(benchmark::State& state)
{
    QByteArray page;
    for (int i = 1'000'000; page.size() < 5'000'000; ++i)
        page += "<td>" + QByteArray::number(i).insert(3, '.') + "</td>";
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(qav::scan_text_file(qav::from_windows_1252(page)));
}
BENCHMARK(search_5_mb_for_frequencies)->Unit(benchmark::kMillisecond);

} // namespace
