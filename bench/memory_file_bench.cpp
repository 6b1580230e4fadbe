#include "files/memory_file.h"
#include "platform/text.h"
#include "platform/text_file.h"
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

/// Limit: 1 s. A file just within the size limit, nearly all of it the tag of one channel.
void memory_file_read_with_a_huge_tag(benchmark::State& state)
{
    test::Sandbox sandbox;
    const QString path = sandbox.path("huge_tag.mem");
    Programming programming = test::full_table();
    const qsizetype normal_size = to_windows_1252(memfile_lines(programming, true).join("\r\n")).size() + 2;
    programming.channel(1)[Field::tag] = QString(largest_file - normal_size, u'x');
    if (!save_memfile(path, programming, true))
        return state.SkipWithError("the file could not be written");
    programming = {};
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(bool(read_memfile(path, sandbox.programming)));
    if (sandbox.programming.channel(1)[Field::tag].size() != tag_length)
        state.SkipWithError("the tag was not cut");
}
BENCHMARK(memory_file_read_with_a_huge_tag)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qav
