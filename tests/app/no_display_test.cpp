// The game started where there is no display: it says so and lets the bot
// play a few levels instead of running frames nobody sees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "game/data/game_user_data.h"

namespace {

// Unsets an environment variable for the life of the object.
class Unset {
public:
    // The value is copied before the variable is unset, as the pointer from getenv need not stay
    // valid after that. The flag tells a variable that was set but empty from one that was not set
    // at all.
    explicit Unset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value, had_ = true;
        unsetenv(name);
    }
    ~Unset() {
        if (had_) setenv(name_, saved_.c_str(), 1);
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    Unset(const Unset&) = delete;
    Unset& operator=(const Unset&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::string saved_;
    bool had_ = false;
};

TEST(NoDisplay, SaysSoAndTheBotPlaysThreeLevels) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pm_no_display_" + std::to_string(getpid()));
    // Process ids are reused, so a folder left by an earlier run could bring old progress into
    // this one.
    std::filesystem::remove_all(folder);
    app::CliOptions options;
    options.dataDir = folder.string();
    engine::SettingsStore settings;  // in memory
    engine::SettingsStore::SetCurrent(&settings);
    game::GameUserData::instance().isInit = false;
    int code = 0;
    std::string out, err;
    {
        // SDL can find a display through any of these three, so all must be gone while the game
        // runs. The block ends before the checks, which puts the variables back first.
        Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        code = app::RunGame(options);
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
    }
    // The settings store is a local of this test, so the global pointer to it must be cleared
    // before the test returns. The other calls likewise take back process-wide settings before the
    // folder goes.
    engine::SettingsStore::SetCurrent(nullptr);
    engine::Log::SetFile({});
    engine::DataFolder::SetCommandLineOverride({});
    engine::DataFolder::SetCurrent({});
    std::filesystem::remove_all(folder);

    // A missing display is not a failure of the program: the notice goes to standard error, the
    // bot's results to standard output, and the exit code stays 0.
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--screenshot"), std::string::npos) << err;
    for (const char* line : {"level 1: ", "level 2: ", "level 3: ", "summary: 3 levels won"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " missing from:\n" << out;
    // Together with the lines above this pins the run to exactly three levels.
    EXPECT_EQ(out.find("level 4: "), std::string::npos) << out;
}

}  // namespace
