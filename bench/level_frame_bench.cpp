// A frame of the largest level of the built-in table, settled, in an
// offscreen window at 540 x 960 on the machine's GL: game logic, physics,
// the 3D pass into the play picture and the level screen's UI; and the same
// with 500 particles alive (250 in the 3D picture, 250 on the level screen),
// whose difference is what particles add to a frame (goal: 0.5 ms or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/gfx/renderer.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/runtime.h"
#include "engine/store/settings_store.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/window/window.h"
#include "game/data/level_data_manager.h"
#include "game/scene/effect_parts.h"
#include "game/scene/game_scene.h"

namespace {

constexpr int kParticlesEach = 250;

// CPU seconds of every thread of the process: on software GL the drawing's
// own threads too, and not the time other programs take the cores away.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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

void LargestLevelFrame(benchmark::State& state, bool withParticles) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::WindowOptions options;
    options.frameCap = 0;
    engine::WindowOpenResult opened = engine::WindowSystem::Open(options);
    if (!opened.window) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    engine::RendererCreateResult made = engine::Renderer::Create(*opened.window);
    if (!made.renderer) {
        state.SkipWithError(made.error.c_str());
        return;
    }
    engine::SettingsStore settings;
    engine::SettingsStore::SetCurrent(&settings);
    engine::ManualClock clock;
    {
        engine::Runtime runtime(&clock);
        engine::Engine& eng = runtime.GetEngine();
        engine::CanvasDrawSource ui(eng.GetScene());
        made.renderer->SetUiSource(&ui);
        eng.AddSystem(*made.renderer);
        game::GameScene game = game::BuildGameScene(eng.GetScene());
        const auto& rows = game::LevelDataManager::Instance().models;
        auto largest = std::max_element(rows.begin(), rows.end(),
                                        [](const auto& a, const auto& b) { return a.amount < b.amount; });
        game.manager->maxLevelID = static_cast<int>(largest - rows.begin()) + 1;
        game.manager->GameStart();
        if (withParticles) {
            // The game's own looks: the freeze's snow over the board, the win's confetti on the screen.
            engine::ParticleSystem& world = game::scene_parts::BuildFreezeSnow(eng.GetScene(), {0, 0, 0});
            KeepFull(world);
            world.Play();
            engine::Transform& hud = game.play->gamePlayUI->GetTransform();
            game::scene_parts::BuildWinBurst(eng.GetScene(), hud);
            auto* confetti = hud.Find("ConfettiWarm")->GetObject().GetComponent<engine::ParticleSystem>();
            KeepFull(*confetti);
            confetti->gravity = {0, 0, 0};
            confetti->startSpeed = {20, 60};
            confetti->radius = 400;
            confetti->Play();
        }
        const double frame = 1.0 / 60.0;
        for (int i = 0; i < 12 * 60; ++i) {  // the pile settles, the particles fill up
            clock.Advance(frame);
            eng.RunFrame(frame);
        }
        const double cpuBefore = ProcessCpuSeconds();
        for (auto _ : state) {
            clock.Advance(frame);
            eng.RunFrame(frame);
            made.renderer->Finish();
        }
        state.counters["all_threads_cpu_ms"] =
            (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
        state.counters["items"] = static_cast<double>(game.play->boardBuilder->allChess.size());
        state.counters["draws"] = made.renderer->Stats().drawCalls;
        state.counters["particles"] = engine::ParticleSystem::LiveParticles();
        eng.ResetScene();
        eng.RemoveSystem(*made.renderer);
    }
    engine::SettingsStore::SetCurrent(nullptr);
}

void BM_LargestLevelFrame(benchmark::State& state) { LargestLevelFrame(state, false); }
void BM_LargestLevelFrameWith500Particles(benchmark::State& state) { LargestLevelFrame(state, true); }

BENCHMARK(BM_LargestLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_LargestLevelFrameWith500Particles)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
