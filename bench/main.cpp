/*
 * Runs the registered benchmarks or, with --write_full_table and a path, writes the full test
 * table to that file and ends.
 */
#include "files/memory_file.h"
#include "support/full_table.h"
#include "support/isolation.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Made before the application, so it is in place when Qt starts and goes only after Qt has
    // ended.
    const qav::test::Isolation isolation;
    const QApplication application(argc, argv);
    if (const QStringList arguments = QApplication::arguments(); arguments.value(1) == "--write_full_table")
        return qav::save_memfile(arguments.value(2), qav::test::full_table(), true) ? EXIT_SUCCESS
                                                                                    : EXIT_FAILURE;

    // Qt has already taken its own options out of argc and argv; this takes out those of the
    // benchmark library.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
