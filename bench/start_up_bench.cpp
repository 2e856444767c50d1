// Launch times, measured in real time:
//  - from nothing to the loading screen's first drawn frame (an offscreen
//    window and GL context, the content, the scene, one frame, GL finished),
//    with no server to talk to;
//  - from nothing to a home screen that takes input (the loading screen has
//    stopped taking touches: its fade-out has begun), frames paced at 60 a
//    second on the system clock, the game's server answering at once; a
//    first launch, so the three level tables are downloaded on the way.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/gfx/renderer.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/window/window.h"
#include "game/data/game_user_data.h"
#include "game/scene/game_scene.h"
#include "game/services/app_info.h"
#include "game/ui/open_game_panel.h"
#include "game/util/deployment_settings.h"
#include "server/game_server.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A new player's data folder and settings each time: every launch is a first one.
class FreshInstall {
public:
    // The process id keeps two concurrent runs apart, but every iteration of one run gets the same
    // path, so leftovers are deleted before the folder becomes current.
    FreshInstall() {
        folder_ = std::filesystem::temp_directory_path() / ("pm_start_bench_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        engine::DataFolder::SetCurrent(folder_);
        engine::SettingsStore::SetCurrent(&settings_);
        // This state is process-wide and outlives an iteration, so it has to be reset by hand for
        // the next launch to count as a first one.
        game::GameUserData::instance().isInit = false;
        game::AppInfo::Discard();
    }
    // Runs before the members are destroyed, so the registered pointer to settings_ is withdrawn
    // while the store still exists.
    ~FreshInstall() {
        engine::SettingsStore::SetCurrent(nullptr);
        engine::DataFolder::SetCurrent({});
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    engine::SettingsStore settings_;
};

// Splits one launch into three consecutive spans by subtracting running totals: with windowMs 80,
// sceneMs 200 and total 230, the sums grow by 80, 120 and 30, which add up to the reported time.
void BM_LaunchToLoadingScreenFirstFrame(benchmark::State& state) {
    // The final 0 leaves a value already set in the environment in force.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    game::DeploymentSettings::Clear();
    game::DeploymentSettings::Set("api_url", "http://127.0.0.1:9");  // nothing listens there
    double window = 0, scene = 0, frame = 0;
    for (auto _ : state) {
        // Declared before the clock starts, so clearing the old folder is not timed, and destroyed
        // last in the iteration, after the runtime and the window.
        FreshInstall install;
        const Clock::time_point start = Clock::now();
        engine::WindowOptions options;
        options.frameCap = 0;
        engine::WindowOpenResult opened = engine::WindowSystem::Open(options);
        // A failed open yields an empty result here, so the single check below covers both
        // failures and picks the matching message.
        engine::RendererCreateResult made = opened.window ? engine::Renderer::Create(*opened.window)
                                                          : engine::RendererCreateResult{};
        if (!made.renderer) {
            state.SkipWithError(opened.window ? made.error.c_str() : opened.error.c_str());
            return;
        }
        const double windowMs = MillisecondsSince(start);
        {
            // The inner scope ends the runtime before the renderer and window declared outside it.
            engine::SystemClock clock;
            engine::Runtime runtime(&clock);
            engine::CanvasDrawSource ui(runtime.GetScene());
            made.renderer->SetUiSource(&ui);
            runtime.GetEngine().AddSystem(*made.renderer);
            game::BuildGameScene(runtime.GetScene());
            const double sceneMs = MillisecondsSince(start);
            runtime.GetEngine().RunFrame(1.0 / 60);
            // Waits for the queued GL work; without it the clock could stop before the frame was
            // really drawn.
            made.renderer->Finish();
            const double total = MillisecondsSince(start);
            state.SetIterationTime(total / 1000.0);
            window += windowMs;
            scene += sceneMs - windowMs;
            frame += total - sceneMs;
            // No return here, since the teardown below must still run.
            if (!game::OpenGamePanel::IsShowing()) state.SkipWithError("the loading screen was not up");
            runtime.GetEngine().ResetScene();
            // The renderer outlives this engine, so it is taken out before the engine goes.
            runtime.GetEngine().RemoveSystem(*made.renderer);
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_gl_ms"] = window / n;
    state.counters["content_scene_ms"] = scene / n;
    state.counters["first_frame_ms"] = frame / n;
}
BENCHMARK(BM_LaunchToLoadingScreenFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// No window or renderer is made here, and the time includes the sleeps between frames.
void BM_LaunchToHomeTakingInputServerAnsweringAtOnce(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const auto content = std::filesystem::temp_directory_path() / ("pm_start_bench_server_" + std::to_string(getpid()));
    server::ServerOptions options;
    // Port 0 lets the system choose a free one; Bind returns the number used in the address below.
    options.port = 0;
    options.dataDir = content / "data";
    server::GameServer gameServer(options, [](const std::string&) {});
    std::string error;
    const int port = gameServer.Bind(error);
    if (port < 0) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Started only after the early return above, because destroying a thread that was not joined
    // ends the process.
    std::thread serving([&] { gameServer.Run(); });
    game::DeploymentSettings::Clear();
    game::DeploymentSettings::Set("api_url", "http://127.0.0.1:" + std::to_string(port));
    constexpr auto kFrame = std::chrono::microseconds(16667);
    double configuration = 0;
    for (auto _ : state) {
        FreshInstall install;
        const Clock::time_point start = Clock::now();
        engine::SystemClock clock;
        engine::Runtime runtime(&clock);
        game::GameScene game = game::BuildGameScene(runtime.GetScene());
        game::OpenGamePanel& loading = *game.loadingScreen;
        double last = clock.MonotonicSeconds();
        Clock::time_point next = Clock::now();
        double configured = 0;
        while (game::OpenGamePanel::IsShowing() && loading.canvasGroup->blocksRaycasts) {
            // Deadlines advance by a fixed step, so lateness does not add up: after 10 ms of work
            // the sleep is about 6.7 ms, after 20 ms there is none.
            next += kFrame;
            std::this_thread::sleep_until(next);
            const double now = clock.MonotonicSeconds();
            // Passes the real time elapsed, so a slow frame moves the game on by as much as it
            // took.
            runtime.GetEngine().RunFrame(now - last);
            last = now;
            // Zero means not seen yet, so only the first frame that finds the flag set is
            // recorded.
            if (!configured && loading.configFinish) configured = MillisecondsSince(start);
        }
        state.SetIterationTime(MillisecondsSince(start) / 1000.0);
        configuration += configured;
        runtime.GetEngine().ResetScene();
    }
    state.counters["configuration_done_ms"] = configuration / static_cast<double>(state.iterations());
    // Stop comes before join so that Run can return, and the data folder is deleted only once the
    // serving thread has ended.
    gameServer.Stop();
    serving.join();
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_LaunchToHomeTakingInputServerAnsweringAtOnce)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
