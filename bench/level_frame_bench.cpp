// A frame of the largest level of the built-in table, settled, in an
// offscreen window at 540 x 960 on the machine's GL: game logic, physics,
// the 3D pass into the play picture and the level screen's UI.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "engine/gfx/renderer.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/store/settings_store.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/window/window.h"
#include "game/data/level_data_manager.h"
#include "game/scene/game_scene.h"

namespace {

void BM_LargestLevelFrame(benchmark::State& state) {
    // The last argument 0 keeps a video driver already set in the environment.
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
    // Time moves only by Advance, so each frame sees exactly 1/60 s however long it took to draw.
    engine::ManualClock clock;
    {
        // The inner block ends the runtime, UI source and game before the settings store is taken
        // back, and before the renderer and window they draw with are destroyed.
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
        const double frame = 1.0 / 60.0;
        // 720 frames of 1/60 s, so 12 simulated seconds pass before timing starts.
        for (int i = 0; i < 12 * 60; ++i) {  // the pile settles
            clock.Advance(frame);
            eng.RunFrame(frame);
        }
        for (auto _ : state) {
            clock.Advance(frame);
            eng.RunFrame(frame);
            // Inside the timed loop, so the time spent in Finish counts as part of the frame.
            made.renderer->Finish();
        }
        state.counters["items"] = static_cast<double>(game.play->boardBuilder->allChess.size());
        state.counters["draws"] = made.renderer->Stats().drawCalls;
        // The scene is emptied while the renderer is still registered with the engine; only then
        // is the renderer removed.
        eng.ResetScene();
        // The renderer was made outside this block and outlives the engine, so it is unregistered
        // by hand.
        eng.RemoveSystem(*made.renderer);
    }
    engine::SettingsStore::SetCurrent(nullptr);
}
// Each repetition calls the function again, with a new window, renderer and settled pile; only the
// aggregates of the three are reported.
BENCHMARK(BM_LargestLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
