// The game as the system runs it: a second copy on the same data folder,
// and the signals of a desktop logging out or of Ctrl-C.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/store/data_folder.h"
#include "engine/time/clock.h"
#include "engine/store/file_io.h"
#include "engine/store/settings_store.h"
#include "tests/app/game_process.h"
#include "tests/support/process_faults.h"
#include "tests/support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using pm_testing::CountOccurrences;

class GameProcessTest : public pm_testing::GameRunTest {
protected:

    fs::path Data() const { return root_ / "data-folder"; }
    // A returning player on level 3 with coins enough to continue any
    // time-out, who has had today's free video continue already (today for
    // a headless run is the day its clock starts).
    void StoreProgress() {
        engine::DataFolder folder(Data());
        engine::SettingsStore store(folder);
        store.SetInt("Level-Index", 3);
        store.SetInt("LOCALKEY_COINS", 100000);
        const std::time_t start = engine::ManualClock().UnixTime();
        std::tm local{};
        ::localtime_r(&start, &local);
        char today[32];
        std::strftime(today, sizeof today, "%Y-%m-%d %H:%M:%S", &local);
        store.SetString("TimeOutDailyKey", today);
    }
    std::unique_ptr<pm_testing::GameProcess> Start(const std::vector<std::string>& args, const char* out) {
        fs::create_directories(root_ / out);
        std::vector<std::string> all{"--data-dir", Data().string()};
        all.insert(all.end(), args.begin(), args.end());
        return std::make_unique<pm_testing::GameProcess>(all, std::vector<std::string>{}, root_ / out);
    }
    // Every file of the data folder with its content.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Data()))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), Data()).string()] = engine::ReadFile(entry.path()).value_or("?");
        return files;
    }

};

TEST_F(GameProcessTest, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothing) {
    StoreProgress();
    auto first = Start({"--headless", "--frames", "100000000"}, "first");
    ASSERT_TRUE(first->Started());
    // Running: the first one has set up its folder.
    for (int i = 0; i < 400 && !fs::exists(Data() / "userInfo.dat"); ++i) std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(100ms);
    const auto before = Contents();

    auto second = Start({"--headless", "--frames", "10"}, "second");
    EXPECT_EQ(second->Wait(20s), 3);
    EXPECT_NE(second->Stderr().find("the game is already running on the data folder"), std::string::npos)
        << second->Stderr();
    EXPECT_EQ(Contents(), before);

    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(20s), 128 + SIGTERM);
    auto third = Start({"--headless", "--frames", "10"}, "third");
    EXPECT_EQ(third->Wait(20s), 0) << "free again once the first has ended: " << third->Stderr();
}

// A read-only data folder: the player must go on from the progress that is
// there (not from level 1), told once that nothing will be saved, and the
// folder stays as it was.
TEST_F(GameProcessTest, AReadOnlyDataFolderPlaysOnTheProgressItHolds) {
    StoreProgress();
    auto once = Start({"--headless", "--frames", "2"}, "once");  // the profile and the store as a run leaves them
    ASSERT_EQ(once->Wait(20s), 0) << once->Stderr();
    const auto before = Contents();
    // The player is not root, whom permissions do not stop: the game runs as
    // "nobody", from a copy of itself if the build is out of nobody's reach.
    std::string executable = PM_GAME_EXECUTABLE;
    std::string assets = std::getenv("PM_ASSETS_DIR") ? std::getenv("PM_ASSETS_DIR") : "";
    const bool reachable = pm_testing::InChild([&] {
                               return pm_testing::BecomeReader() && ::access(executable.c_str(), X_OK) == 0 &&
                                              ::access(assets.c_str(), R_OK | X_OK) == 0
                                          ? 0
                                          : 1;
                           }) == 0;
    if (!reachable) {
        fs::create_directories(root_ / "copy");
        fs::copy_file(executable, root_ / "copy" / "pairmatch");
        fs::copy(assets, root_ / "copy" / "assets", fs::copy_options::recursive);
        executable = (root_ / "copy" / "pairmatch").string();
        assets = (root_ / "copy" / "assets").string();
        for (const auto& entry : fs::recursive_directory_iterator(root_ / "copy"))
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    }
    {
        pm_testing::ReadOnlyFolder readOnly(Data());
        fs::create_directories(root_ / "read-only");
        pm_testing::GameProcess game({"--data-dir", Data().string(), "--headless", "--autoplay", "--levels", "1"},
                                     {"PM_ASSETS_DIR=" + assets}, root_ / "read-only",
                                     [] {
                                         if (!pm_testing::BecomeReader()) ::_exit(99);
                                     },
                                     executable);
        EXPECT_EQ(game.Wait(60s), 0) << game.Stderr();
        EXPECT_EQ(game.Stdout().rfind("level 3: ", 0), 0u) << "the level reached, not the first: " << game.Stdout();
        EXPECT_NE(game.Stdout().find(", won,"), std::string::npos) << game.Stdout();
        const std::string said = game.Stderr();
        EXPECT_EQ(CountOccurrences(said, "[error]"), 1u) << said;
        EXPECT_EQ(CountOccurrences(said, "nothing will be saved"), 1u) << said;
    }
    EXPECT_EQ(Contents(), before);
}

// Start-up keeps only error lines: a store found damaged must be said at
// that level, and the level reached come back from its backup (made after
// each won level and at every pause).
TEST_F(GameProcessTest, ADamagedSettingsStoreIsRestoredFromItsBackupAndSaidAtStartUp) {
    auto played = Start({"--headless", "--autoplay", "--levels", "3"}, "played");
    ASSERT_EQ(played->Wait(60s), 0) << played->Stderr();
    std::string damaged = engine::ReadFile(Data() / "settings.db").value_or("");
    ASSERT_GE(damaged.size(), 8192u);
    for (std::size_t i = damaged.size() - 200; i < damaged.size(); ++i) damaged[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(engine::WriteFileAtomic(Data() / "settings.db", damaged));
    auto relaunched = Start({"--headless", "--frames", "2"}, "relaunched");
    ASSERT_EQ(relaunched->Wait(20s), 0);
    const std::string said = relaunched->Stderr();
    EXPECT_EQ(CountOccurrences(said, "[error]"), 1u) << said;
    EXPECT_EQ(CountOccurrences(said, "restored its backup"), 1u) << said;
    engine::DataFolder folder(Data());
    EXPECT_EQ(engine::SettingsStore(folder).GetInt("Level-Index"), 4);
}

// A level is being played: the bot taps once a minute and continues for
// coins when the clock runs out, which saves the level; right after such a
// continue the level has a minute to go. The signal must save it again, as
// closing the window does, and the game end at once.
TEST_F(GameProcessTest, SigtermAndSigintSaveTheLevelInPlayAndEndTheGameWithinASecond) {
    const std::string replaced = ": replaced GamePreviousSessionData.dat";
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        fs::remove_all(Data());
        StoreProgress();
        fs::create_directories(root_ / "bot");
        pm_testing::GameProcess game({"--data-dir", Data().string(), "--headless", "--autoplay", "--levels", "100",
                                      "--pace", "60"},
                                     {"PM_TRACE_WRITES=1"}, root_ / "bot");
        ASSERT_TRUE(game.Started());
        std::size_t saves = 0;
        for (int i = 0; i < 4000 && saves == 0; ++i) {
            std::this_thread::sleep_for(5ms);
            saves = CountOccurrences(game.Stderr(), replaced);
        }
        ASSERT_EQ(saves, 1u) << "the first continue saves the level: " << game.Stderr();
        const auto sent = std::chrono::steady_clock::now();
        game.Signal(signal);
        const int code = game.Wait(20s);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        EXPECT_EQ(code, 128 + signal) << game.Stderr();
        EXPECT_LT(took, 1.0);
        const std::string trace = game.Stderr();
        EXPECT_EQ(CountOccurrences(trace, replaced), 2u) << "saved again when stopped: " << trace;
        EXPECT_EQ(CountOccurrences(trace, ": replaced settings.db.bak"), 1u) << "the pause's backup of the store: " << trace;
        const std::optional<std::string> saved = engine::ReadFile(Data() / "data" / "GamePreviousSessionData.dat");
        ASSERT_TRUE(saved);
        EXPECT_NE(saved->find("\"levelID\":3"), std::string::npos) << *saved;
    }
}

}  // namespace
