#include "app/game_app.h"

#include <cstdio>
#include <string>

#include "app/demo_scene.h"
#include "engine/log/log.h"
#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "engine/time/clock.h"

namespace app {

namespace {

void SetUpServices(const CliOptions& options) {
    engine::Log::SetMinLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    if (!options.dataDir.empty()) engine::DataFolder::SetCommandLineOverride(options.dataDir);
    engine::DataFolder& data = engine::DataFolder::Current();
    if (data.Writable()) {
        if (auto logFile = data.Resolve("/log.txt")) engine::Log::SetFile(*logFile);
    }
    engine::SeedGameRandom(options.seed);
}

int RunHeadless(const CliOptions& options) {
    // A manual clock: every run with the same seed plays the same way.
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    BuildDemoScene(engine.GetScene());
    engine::HeadlessDriver driver(engine, clock);
    int frames = options.frames < 0 ? 600 : options.frames;
    driver.RunFrames(frames);
    std::printf("headless run: %d frames, %.2f s of game time, %zu objects\n", frames, engine.Time().Time(),
                engine.GetScene().ObjectCount());
    return 0;
}

}  // namespace

int RunGame(const CliOptions& options) {
    SetUpServices(options);
    engine::Log::Info("seed " + std::to_string(options.seed) + ", data folder " +
                      engine::DataFolder::Current().Root().string());
    return RunHeadless(options);
}

}  // namespace app
