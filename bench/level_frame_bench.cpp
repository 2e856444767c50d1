// Frames of the real game in an offscreen window on the machine's GL
// (software llvmpipe on the build machines): game logic, physics, the 3D pass
// into the play picture and the HUD. Each figure that is a ratio is measured
// side by side in one run, so that a busy machine slows both sides alike.
#include <benchmark/benchmark.h>

#include "app/autoplay_bot.h"
#include "bench/drawn_game.h"

namespace bench {
namespace {

constexpr int kSettleFrames = 12 * 60;  // the largest pile comes to rest
constexpr int kWarmFrames = 5;          // shaders compile, meshes upload
constexpr int kFormingFrames = 180;     // the first 3 s of the board

void Report(benchmark::State& state, const char* name, const std::vector<double>& seconds) {
    state.counters[std::string(name) + "_ms"] = Mean(seconds) * 1e3;
    state.counters[std::string(name) + "_p95_ms"] = Percentile(seconds, 0.95) * 1e3;
}

// The largest level at rest at 540 x 960, frame by frame against the same
// screen with the play camera off (the HUD alone): the 3D pass's share.
void BM_SettledFrameVsUiOnly(benchmark::State& state) {
    DrawnGame game(540, 960);
    if (!game.Ok()) return state.SkipWithError(game.error.c_str());
    game.StartLevel(LargestLevel());
    game.Draw(false);
    game.world->driver.RunFrames(kSettleFrames);
    game.Draw(true);
    for (int i = 0; i < kWarmFrames; ++i) game.Frame();
    engine::Camera& camera = *game.world->game.playCamera;
    std::vector<double> settled, uiOnly, settledCpu, uiOnlyCpu;
    game.cpuSeconds.clear();
    for (auto _ : state) {
        settled.push_back(game.Frame());
        settledCpu.push_back(game.cpuSeconds.back());
        camera.SetEnabled(false);
        uiOnly.push_back(game.Frame());
        uiOnlyCpu.push_back(game.cpuSeconds.back());
        camera.SetEnabled(true);
    }
    Report(state, "settled", settled);
    Report(state, "ui_only", uiOnly);
    state.counters["x_ui_only"] = Mean(settled) / Mean(uiOnly);
    state.counters["settled_cpu_ms"] = Mean(settledCpu) * 1e3;
    state.counters["ui_only_cpu_ms"] = Mean(uiOnlyCpu) * 1e3;
    state.counters["items"] = static_cast<double>(game.world->game.play->boardBuilder->allChess.size());
}
BENCHMARK(BM_SettledFrameVsUiOnly)->Unit(benchmark::kMillisecond)->Iterations(200);

// The first 3 s of the largest board, dropping and settling, at 540 x 960
// and at 1080 x 1920 by turns, a fresh game each time.
void BM_FormingFrame540VsLarge(benchmark::State& state) {
    std::vector<double> small, large, smallCpu, largeCpu;
    for (auto _ : state) {
        for (int size : {1, 2}) {
            DrawnGame game(540 * size, 960 * size);
            if (!game.Ok()) return state.SkipWithError(game.error.c_str());
            game.StartLevel(LargestLevel());
            for (int i = 0; i < kWarmFrames; ++i) game.Frame();
            game.cpuSeconds.clear();
            for (int i = kWarmFrames; i < kFormingFrames; ++i) (size == 1 ? small : large).push_back(game.Frame());
            auto& cpu = size == 1 ? smallCpu : largeCpu;
            cpu.insert(cpu.end(), game.cpuSeconds.begin(), game.cpuSeconds.end());
            const engine::RenderStats& stats = game.renderer->Stats();
            const std::string at = size == 1 ? "_540x960" : "_1080x1920";
            state.counters["triangles" + at] = stats.triangles;
            state.counters["lighter" + at] = stats.lighterMeshes;
            state.counters["shadow_triangles" + at] = stats.shadowTriangles;
        }
    }
    Report(state, "forming_540x960", small);
    Report(state, "forming_1080x1920", large);
    state.counters["x_540x960"] = Mean(large) / Mean(small);
    state.counters["forming_540x960_cpu_ms"] = Mean(smallCpu) * 1e3;
    state.counters["forming_1080x1920_cpu_ms"] = Mean(largeCpu) * 1e3;
}
BENCHMARK(BM_FormingFrame540VsLarge)->Unit(benchmark::kMillisecond)->Iterations(2);

// The bot playing about a minute of a level (the first with 19 pairs or
// more) in the window at 540 x 960: the spread of frame times, so a hitch shows.
void BM_BotLevelFrameTimes(benchmark::State& state) {
    std::vector<double> frames;
    double played = 0;
    int level = 1;
    for (auto _ : state) {
        DrawnGame game(540, 960);
        if (!game.Ok()) return state.SkipWithError(game.error.c_str());
        const auto& rows = game::LevelDataManager::Instance().models;
        while (level < static_cast<int>(rows.size()) && rows[level - 1].amount < 19) ++level;
        game.world->game.manager->maxLevelID = level;
        app::AutoplayBot bot(*game.world, 1.0);
        game.times->Record(true);
        played += bot.PlayLevel().secondsUsed;
        frames.insert(frames.end(), game.times->seconds.begin(), game.times->seconds.end());
    }
    for (const auto& [name, p] : {std::pair{"p50", 0.5}, {"p95", 0.95}, {"p99", 0.99}, {"worst", 1.0}})
        state.counters[std::string(name) + "_ms"] = Percentile(frames, p) * 1e3;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["level"] = level;
    state.counters["played_s"] = played / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotLevelFrameTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
