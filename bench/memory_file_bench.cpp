#include "files/memory_file.h"
#include "platform/text.h"
#include "support/full_table.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

namespace qav {
namespace {

/// Limit: 10 ms. Up to the bytes, so that the disk's flush does not count.
void memory_file_write(benchmark::State& state)
{
    const Programming programming = test::full_table();
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(to_windows_1252(memfile_lines(programming, true).join("\r\n")));
}
BENCHMARK(memory_file_write)->Unit(benchmark::kMillisecond);

/// Limit: 10 ms.
void memory_file_read(benchmark::State& state)
{
    test::Sandbox sandbox;
    const QString path = sandbox.path("full.mem");
    if (!save_memfile(path, test::full_table(), true))
        return state.SkipWithError("the file could not be written");
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(bool(read_memfile(path, sandbox.programming)));
}
BENCHMARK(memory_file_read)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qav
