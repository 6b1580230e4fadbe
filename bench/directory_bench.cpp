/*
 * Times a client's call for 10,000 talkgroups against a local service that gives a scripted
 * answer, from the request to the filled data.
 */
#include "directory/client/directory_client.h"
#include "support/directory_service.h"
#include "support/made_up_county.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

namespace qav::test {
namespace {

/// The whole call, over loopback. It should take no more than 0.3 s.
void directory_answer_of_10000_talkgroups(benchmark::State& state)
{
    constexpr int count = 10'000;
    Sandbox sandbox;
    DirectoryService service;
    service.scripted["getTrsTalkgroups"] =
        DirectoryService::answer("getTrsTalkgroups", many_talkgroups(count));
    // The loop looks for the talkgroups in entry 0, so one category must exist before the first
    // call.
    DirectoryData data{.dir_tg_cats = {DirTgCat{}}};
    DirectoryClient client(data, sandbox.messages, {service.url(), "1", sandbox.directory.path()});
    client.INITSOAP({DirectoryService::username, DirectoryService::password});

    for (auto _ : state) {
        // The size has to be exact in each round, so an answer must replace the talkgroups of the
        // round before. If they were added instead, the second round would find 20,000 and stop.
        if (!client.CallGetTrsTalkgroups(0, 101, 1011) || data.dir_tg_cats[0].talkgroups.size() != count) {
            state.SkipWithError("the talkgroups did not arrive");
            break;
        }
    }
}
BENCHMARK(directory_answer_of_10000_talkgroups)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qav::test
