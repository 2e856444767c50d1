// An analytics event into the durable queue, and Track, which fans one event
// out to the attribution and the analytics sinks: what it costs a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/analytics/event_queue.h"
#include "engine/store/data_folder.h"
#include "game/services/base_event_manager.h"

namespace {

std::filesystem::path FreshFolder(const char* name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_EventQueueAppend(benchmark::State& state) {
    const std::filesystem::path folder = FreshFolder("pm_event_queue_bench");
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

void BM_Track(benchmark::State& state) {
    const std::filesystem::path folder = FreshFolder("pm_track_bench");
    engine::DataFolder::SetCurrent(folder);
    game::BaseEventManager::analyticsEnable = true;
    for (auto _ : state) game::BaseEventManager::Track("rate_click_rate", std::vector<std::string>{"star", "5"});
    engine::DataFolder::SetCurrent({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Track)->Iterations(10000)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
