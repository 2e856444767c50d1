/*
 * Takes the process from its command-line arguments to its exit code. RunFromCommandLine parses
 * the arguments and hands the options to a callback; RunGame has the matching signature, calls
 * SetUpServices and then picks a windowed run, a headless run or a short bot run. The order in
 * SetUpServices matters: log level first, then the choice of data folder, then its lock, and only
 * after that the log file, settings and profile. RunGame owns the lock for the whole run, and a
 * termination signal replaces whatever code the run gave.
 */
#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_scene_runner.h"
#include "app/start_profile.h"
#include "app/windowed_game.h"
#include "engine/log/log.h"
#include "engine/loop/termination_signals.h"
#include "engine/platform/install_attribution.h"
#include "engine/platform/local_notifications.h"
#include "engine/random/game_random.h"
#include "engine/store/data_folder.h"
#include "engine/store/folder_lock.h"
#include "engine/store/settings_store.h"
#include "game/content/look_alike/model_table_report.h"
#include "game/content/model_table.h"
#include "game/core/camera_texture.h"
#include "game/data/level_table_design.h"
#include "game/util/deployment_settings.h"
#include "game/util/game_config_key.h"

namespace app {

namespace {

// The message RunGame prints spells this number out as "three", so the two have to change
// together.
constexpr int kLevelsWithoutDisplay = 3;

// Exit code of a second copy of the game on the same data folder.
constexpr int kAlreadyRunning = 3;

// The data folder to this copy of the game alone, before anything is
// written in it; nothing when another copy has it.
std::optional<std::unique_ptr<engine::FolderLock>> TakeDataFolder(engine::DataFolder& data) {
    // Taking an error_code keeps a folder that cannot be created from throwing here.
    std::error_code ec;
    std::filesystem::create_directories(data.Root(), ec);  // if it cannot be, the folder says so below
    engine::FolderLock::Attempt attempt = engine::FolderLock::Take(data.Root());
    if (attempt.outcome == engine::FolderLock::Outcome::HeldElsewhere) return std::nullopt;
    if (attempt.outcome == engine::FolderLock::Outcome::Unavailable && !data.Root().empty())
        engine::Log::Info("the data folder cannot be locked (" + attempt.detail + ")");
    // Only HeldElsewhere gives an empty optional. A folder that cannot be locked still gives a
    // filled one, so the game starts anyway, at most with an Info line in the log.
    return std::move(attempt.lock);
}

}  // namespace

bool SetUpServices(const CliOptions& options, std::unique_ptr<engine::FolderLock>& lock) {
    // The game's own switch keeps the log to errors; --verbose turns it on.
    if (options.verbose) game::GameConfigKey::isLog = true;
    bool informationLines = game::GameConfigKey::isLog;
    engine::Log::SetMinLevel(informationLines ? engine::LogLevel::Info : engine::LogLevel::Error);
    // The override comes before Current() is asked for, so the lock, the log file and everything
    // after them use the folder named on the command line.
    if (!options.dataDir.empty()) engine::DataFolder::SetCommandLineOverride(options.dataDir);
    engine::DataFolder& data = engine::DataFolder::Current();
    std::optional<std::unique_ptr<engine::FolderLock>> taken = TakeDataFolder(data);
    if (!taken) {
        std::fprintf(stderr,
                     "pairmatch: the game is already running on the data folder %s; "
                     "close that one first (or give this one --data-dir)\n",
                     data.Root().c_str());
        return false;
    }
    // The lock moves out to the caller because `taken` ends with this function, while the folder
    // has to stay held for the whole run.
    lock = std::move(*taken);
    engine::StopOnTerminationSignals();
    // The log file is opened only once the lock question is settled, so a second copy that is
    // turned away never reaches the log of the first.
    if (data.Writable()) {
        if (auto logFile = data.Resolve("/log.txt")) engine::Log::SetFile(*logFile);
    }
    engine::SeedGameRandom(options.seed);
    if (options.pictureScale) engine::SettingsStore::Current().SetFloat(game::kPlayPictureScaleKey, *options.pictureScale);
    std::map<std::string, std::string, std::less<>> settings;
    if (!options.apiUrl.empty()) settings["api_url"] = options.apiUrl;
    game::DeploymentSettings::Load(settings);
    engine::SetLaunchReferrer(options.referrer);
    engine::SetLaunchNotification(options.fromNotification);
    engine::Log::Info("deployment: " + game::DeploymentSettings::Describe());
    // Zero or less leaves the saved profile alone.
    if (options.startLevel > 0)
        WriteReachedProfile(ProfileReaching(options.startLevel, static_cast<int>(game::content::ModelTable().size()),
                                            game::DesignLevelTable(game::LevelTableStyle::BuiltIn)));
    return true;
}

namespace {

bool HaveDisplay() {
    // A variable that is set but empty counts as unset: DISPLAY="" alone gives no display.
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(var); value && *value) return true;
    // An explicit video driver (offscreen, say) stands for a display too.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

}  // namespace

int RunGame(const CliOptions& options) {
    // Answered before the lock is taken, so the list prints even while another copy is running.
    if (options.listModels) {
        game::content::PrintModelTable(std::cout);
        return 0;
    }
    std::unique_ptr<engine::FolderLock> lock;  // held until the game has ended
    if (!SetUpServices(options, lock)) return kAlreadyRunning;
    engine::Log::Info("seed " + std::to_string(options.seed) + ", data folder " +
                      engine::DataFolder::Current().Root().string());
    const bool haveDisplay = HaveDisplay();
    // A screenshot request takes the windowed path even without a display, but headless and
    // autoplay win over it.
    const bool windowed = !options.headless && !options.autoplay && (haveDisplay || !options.screenshot.empty());
    std::optional<int> code;
    if (windowed) {
        code = RunWindowed(options, haveDisplay);
    } else if (!options.headless && !options.autoplay) {
        // Something to watch all the same: the bot plays a few levels and says how each went.
        std::fputs("no display: the bot plays three levels headless instead; "
                   "--screenshot FILE renders a picture offscreen (see --size, --notch)\n",
                   stderr);
        // Only the mode and the number of levels change in the copy; seed, player and screen size
        // stay as asked.
        CliOptions bot = options;
        bot.autoplay = true;
        bot.levels = kLevelsWithoutDisplay;
        code = RunGameSceneHeadless(bot);
    }
    // Headless and autoplay runs skip both branches above and arrive here with no code yet.
    if (!code) code = RunGameSceneHeadless(options);
    if (const int signal = engine::TerminationSignal()) {
        engine::Log::Info("stopped by signal " + std::to_string(signal) + " after saving");
        // The shell's convention for a process ended by a signal: SIGTERM is 15, so the code is
        // 143.
        return 128 + signal;
    }
    return *code;
}

int RunFromCommandLine(int argc, char** argv, int (*run)(const CliOptions& options)) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CliParse parse = ParseCli(args);
    if (parse.error) {
        std::fprintf(stderr, "pairmatch: %s\n%s", parse.error->c_str(), CliUsage().c_str());
        return 2;
    }
    if (parse.options.help) {
        std::fputs(CliUsage().c_str(), stdout);
        return 0;
    }
    return run(parse.options);
}

}  // namespace app
