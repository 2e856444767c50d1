#include "app/game_app.h"

#include <cstdio>
#include <string>

#include "app/game_scene_runner.h"
#include "engine/log/log.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "game/util/game_config_key.h"

namespace app {

namespace {

void SetUpServices(const CliOptions& options) {
    // The game's own switch keeps the log to errors; --verbose shows everything.
    bool informationLines = options.verbose || game::GameConfigKey::isLog;
    engine::Log::SetMinLevel(informationLines ? engine::LogLevel::Info : engine::LogLevel::Error);
    if (!options.dataDir.empty()) engine::DataFolder::SetCommandLineOverride(options.dataDir);
    engine::DataFolder& data = engine::DataFolder::Current();
    if (data.Writable()) {
        if (auto logFile = data.Resolve("/log.txt")) engine::Log::SetFile(*logFile);
    }
    engine::SeedGameRandom(options.seed);
}

}  // namespace

int RunGame(const CliOptions& options) {
    SetUpServices(options);
    engine::Log::Info("seed " + std::to_string(options.seed) + ", data folder " +
                      engine::DataFolder::Current().Root().string());
    return RunGameSceneHeadless(options);
}

}  // namespace app
