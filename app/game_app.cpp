#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/game_scene_runner.h"
#include "app/windowed_game.h"
#include "engine/log/log.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "game/content/model_report.h"
#include "game/util/game_config_key.h"

namespace app {

namespace {

constexpr int kLevelsWithoutDisplay = 3;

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
        // Something to watch all the same: the bot plays a few levels and says how each went.
        std::fputs("no display: the bot plays three levels headless instead; "
                   "--screenshot FILE renders a picture offscreen (see --size, --notch)\n",
                   stderr);
        CliOptions bot = options;
        bot.autoplay = true;
        bot.levels = kLevelsWithoutDisplay;
        return RunGameSceneHeadless(bot);
    }
    return RunGameSceneHeadless(options);
}

}  // namespace app
