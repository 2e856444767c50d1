#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/game_scene_runner.h"
#include "app/start_profile.h"
#include "app/windowed_game.h"
#include "engine/log/log.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "game/content/model_report.h"
#include "game/content/model_table.h"
#include "game/data/level_table_design.h"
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
    if (options.startLevel > 0)
        WriteReachedProfile(ProfileReaching(options.startLevel, static_cast<int>(game::content::ModelTable().size()),
                                            game::DesignLevelTable(game::LevelTableStyle::BuiltIn)));
}

bool HaveDisplay() {
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(var); value && *value) return true;
    // An explicit video driver (offscreen, say) stands for a display too.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

}  // namespace

int RunGame(const CliOptions& options) {
    if (options.listModels) {
        game::content::PrintModelTable(std::cout);
        return 0;
    }
    SetUpServices(options);
    engine::Log::Info("seed " + std::to_string(options.seed) + ", data folder " +
                      engine::DataFolder::Current().Root().string());
    const bool haveDisplay = HaveDisplay();
    const bool windowed = !options.headless && !options.autoplay && (haveDisplay || !options.screenshot.empty());
    if (windowed) {
        if (std::optional<int> code = RunWindowed(options, haveDisplay)) return *code;
    } else if (!options.headless && !options.autoplay) {
        std::fputs("no display: running headless (--screenshot FILE renders a picture offscreen)\n", stderr);
    }
    return RunGameSceneHeadless(options);
}

}  // namespace app
