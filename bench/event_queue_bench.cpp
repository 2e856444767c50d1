// An analytics event into the durable queue: what Track costs a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/analytics/event_queue.h"

namespace {

void BM_EventQueueAppend(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pm_event_queue_bench_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        engine::EventQueue queue(folder / engine::EventQueue::kFileName);
        std::int64_t time = 1700000000000;
        for (auto _ : state) {
            // A full queue drops its oldest in the same commit: the steady state of a long offline spell.
            benchmark::DoNotOptimize(queue.Append("analytics", "level_success", R"({"level":"12"})", ++time));
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EventQueueAppend)->Iterations(30000)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
