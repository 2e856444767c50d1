// Frames of the real game in an offscreen window on the machine's GL
// (software llvmpipe on the build machines): game logic, physics, the 3D pass
// into the play picture and the HUD. Each figure that is a ratio is measured
// side by side in one run, so that a busy machine slows both sides alike.
#include <benchmark/benchmark.h>

#include "app/autoplay_bot.h"
#include "bench/drawn_game.h"
#include "engine/particles/particle_system.h"
#include "engine/render/picture_changes.h"
#include "game/scene/effect_parts.h"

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

constexpr int kParticlesEach = 250;

// Emits until it holds its cap, and holds it: each particle outlives the
// time it takes to fill the cap.
void KeepFull(engine::ParticleSystem& system) {
    system.maxParticles = kParticlesEach;
    system.looping = true;
    system.bursts.clear();
    system.rateOverTime = 500;
    system.startLifetime = {3, 3};
    system.colorOverLifetime.keys.clear();
}

// The largest level at rest at 540 x 960 with 500 particles alive (the
// freeze's snow over the board, the win's confetti on the level screen),
// against as many frames of the same screen with them cleared after, kept
// and with its play picture drawn again every frame: live world-space
// particles make the picture redraw (redraw_add_ms), and the particles add
// their own work on top of that (particles_add_ms; goal: 0.5 ms or less).
void BM_SettledFrameWith500Particles(benchmark::State& state) {
    DrawnGame game(540, 960);
    if (!game.Ok()) return state.SkipWithError(game.error.c_str());
    game.StartLevel(LargestLevel());
    engine::Scene& scene = game.world->engine.GetScene();
    engine::ParticleSystem& snow = game::scene_parts::BuildFreezeSnow(scene, {0, 0, 0});
    KeepFull(snow);
    engine::Transform& hud = game.world->game.play->gamePlayUI->GetTransform();
    game::scene_parts::BuildWinBurst(scene, hud);
    auto* confetti = hud.Find("ConfettiWarm")->GetObject().GetComponent<engine::ParticleSystem>();
    KeepFull(*confetti);
    confetti->gravity = {0, 0, 0};
    confetti->startSpeed = {20, 60};
    confetti->radius = 400;
    snow.Play();
    confetti->Play();
    game.Draw(false);
    game.world->driver.RunFrames(kSettleFrames);
    game.Draw(true);
    for (int i = 0; i < kWarmFrames; ++i) game.Frame();
    state.counters["particles"] = engine::ParticleSystem::LiveParticles();
    std::vector<double> with, without;
    for (auto _ : state) with.push_back(game.Frame());
    snow.Stop(true);
    confetti->Stop(true);
    for (std::size_t i = 0; i < with.size(); ++i) without.push_back(game.Frame());
    // The board's picture drawn again every frame as live world-space
    // particles make it, with no particles: what they cost beyond the redraw.
    std::vector<double> redrawn;
    for (std::size_t i = 0; i < with.size(); ++i) {
        engine::MarkPicturesChanged();
        redrawn.push_back(game.Frame());
    }
    Report(state, "with_particles", with);
    Report(state, "without", without);
    Report(state, "redrawn_without", redrawn);
    state.counters["particles_add_ms"] = (Mean(with) - Mean(redrawn)) * 1e3;
    state.counters["redraw_add_ms"] = (Mean(redrawn) - Mean(without)) * 1e3;
}
BENCHMARK(BM_SettledFrameWith500Particles)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace bench
