// The system kills the game at any instant, most often during the win
// celebration. A short bot run is killed right after each chosen persistence
// point (every file replaced or removed, every settings commit), the game is
// launched again, and what it then holds must be a state the run that was
// never killed went through: the level reached, the stars, the unlock
// progress, the coins, the boosters and the chests exactly as after some
// step of that run, the level in flight credited once, never lost or paid
// twice.
//
// CI kills at a representative subset of the points: the first of each kind
// and every point of the first chest's claim. The full sweep, every point of
// the run, is
//     PM_KILL_SWEEP=all build-dev/tests/app/app_tests --gtest_filter='KillTest.*'
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"
#include "engine/store/settings_store.h"
#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What the invariant compares.
struct Progress {
    int level = 1, stars = 0, unlockChess = 199, unlockProgress = 0;
    int coins = 0, totalCoins = 0, tips = 6, freezes = 6, recalls = 6;
    int canPickLevel = 5, canPickStar = 500;

    auto Tie() const {
        return std::tie(level, stars, unlockChess, unlockProgress, coins, totalCoins, tips, freezes, recalls,
                        canPickLevel, canPickStar);
    }
    bool operator==(const Progress& other) const { return Tie() == other.Tie(); }
    std::string Text() const {
        std::ostringstream out;
        out << "level " << level << ", stars " << stars << ", models " << unlockChess << " +" << unlockProgress
            << "%, coins " << coins << "/" << totalCoins << ", boosters " << tips << "/" << freezes << "/" << recalls
            << ", chests at level " << canPickLevel << " and " << canPickStar << " stars";
        return out.str();
    }
};

int UnlockPoints(int level) {
    static constexpr int kPoints[10] = {50, 50, 34, 34, 34, 20, 20, 20, 20, 20};
    return level >= 1 && level <= 10 ? kPoints[level - 1] : 10;
}

int Number(const std::smatch& match, int group) { return std::stoi(match[group].str()); }

// The states the bot's run went through, step by step, from its report:
// each level won with its reward claimed, then each chest and each unlock
// in the order the bot met them.
std::vector<Progress> StepsOf(const std::string& report, Progress state) {
    std::vector<Progress> steps{state};
    const std::regex levelLine(R"(level (\d+): .*, won, .*, (\d+) stars earned(.*))");
    const std::regex chest(R"((red|purple) chest: \+(\d+) coins(, \+(\d+) tips?)?(, \+(\d+) freezes?)?)");
    const std::regex models(R"(models (\d+) to (\d+) unlocked)");
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::smatch won;
        if (!std::regex_match(line, won, levelLine)) continue;
        const int level = Number(won, 1);
        state.level = level + 1;
        state.stars += Number(won, 2);
        state.unlockProgress += UnlockPoints(level);
        steps.push_back(state);
        std::string events = won[3].str();
        for (std::size_t at = events.find("; "); at != std::string::npos; at = events.find("; ", at + 2)) {
            const std::string event = events.substr(at + 2, events.find("; ", at + 2) - at - 2);
            std::smatch m;
            if (std::regex_match(event, m, models)) {
                state.unlockChess += Number(m, 2) - Number(m, 1) + 1;
                state.unlockProgress = 0;
            } else if (std::regex_match(event, m, chest)) {
                state.coins += Number(m, 2);
                state.totalCoins += Number(m, 2);
                if (m[4].matched) state.tips += Number(m, 4);
                if (m[6].matched) state.freezes += Number(m, 6);
                if (m[1] == "red") {
                    state.canPickLevel += 5;
                } else {
                    state.stars = state.canPickStar;
                    state.canPickStar += 500;
                }
            } else {
                ADD_FAILURE() << "an event the invariant does not know: " << event;
            }
            steps.push_back(state);
        }
    }
    return steps;
}

class KillTest : public pm_testing::GameRunTest {
protected:

    // A player who has collected stars before (so that the run meets a
    // purple chest as well as red ones), on level 1 of a fresh store.
    void PrepareFolder(const fs::path& folder) const {
        fs::create_directories(folder);
        nlohmann::json profile = {{"id", ""},          {"platform", ""},       {"autoTipCount", 6},
                                  {"freezeCount", 6},  {"recallCount", 6},     {"starCount", kStartStars},
                                  {"unlockChess", 199}, {"unlockChessProgress", 0}, {"installVersion", "0.1.0"},
                                  {"rewardedLevel", 0}};
        ASSERT_TRUE(engine::WriteFileAtomic(folder / "userInfo.dat", profile.dump()));
    }

    pm_testing::GameProcess Run(const fs::path& folder, const std::vector<std::string>& args,
                                const std::vector<std::string>& env) const {
        fs::create_directories(folder.string() + "-out");
        std::vector<std::string> all{"--data-dir", folder.string(), "--headless", "--seed", "3"};
        all.insert(all.end(), args.begin(), args.end());
        // Without ads: the house network's start waits for its server's
        // answer, whose frame moves with the machine's load, and with it the
        // place of the ad counters' commits among the points; ads keep no
        // progress of their own. The sprite cache in the run's own folder:
        // with the suite's shared one, whether a run writes the sheet would
        // depend on which test ran first, and the points would be numbered
        // differently.
        std::vector<std::string> environment = env;
        environment.push_back("PM_AD_NETWORK=none");
        environment.push_back("PM_SPRITE_CACHE_DIR=");
        return pm_testing::GameProcess(all, environment, folder.string() + "-out");
    }

    static Progress Read(const fs::path& folder) {
        Progress p;
        engine::DataFolder data(folder);
        engine::SettingsStore store(data);
        p.level = store.GetInt("Level-Index", 1);
        p.coins = store.GetInt("LOCALKEY_COINS", 0);
        p.totalCoins = store.GetInt("LOCALKEY_TOTAL_COINS", p.coins);
        p.canPickLevel = store.GetInt("CanPick-Level", 5);
        p.canPickStar = store.GetInt("CanPick-Star", 500);
        EXPECT_FALSE(store.HasKey("PendingProfile")) << "a cut-short change left unfinished";
        EXPECT_FALSE(store.HasKey("PendingLevelReward")) << "a won level's reward left uncredited";
        const nlohmann::json profile =
            nlohmann::json::parse(engine::ReadFile(folder / "userInfo.dat").value_or(""), nullptr, false);
        EXPECT_TRUE(profile.is_object()) << "the profile is readable";
        if (!profile.is_object()) return p;
        p.stars = profile.value("starCount", -1);
        p.unlockChess = profile.value("unlockChess", -1);
        p.unlockProgress = profile.value("unlockChessProgress", -1);
        p.tips = profile.value("autoTipCount", -1);
        p.freezes = profile.value("freezeCount", -1);
        p.recalls = profile.value("recallCount", -1);
        return p;
    }

    static constexpr int kLevels = 5;
    static constexpr int kStartStars = 430;
};

std::vector<std::string> TraceLabels(const std::string& trace) {
    std::vector<std::string> labels;
    const std::regex point(R"(persistence point \d+: (.*))");
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, point)) labels.push_back(m[1].str());
    }
    return labels;
}

// How many of the first n points committed a key.
int Commits(const std::vector<std::string>& labels, std::size_t n, const std::string& key) {
    const std::regex wrote("settings: (.*, )?" + key + "(,.*)?");
    int count = 0;
    for (std::size_t i = 0; i < n && i < labels.size(); ++i) count += std::regex_match(labels[i], wrote) ? 1 : 0;
    return count;
}

// The points to kill at: all of them for the full sweep; else the first of
// each kind and every point of the first chest's claim, from the point
// before it to the end of its profile write.
std::vector<std::size_t> PointsToKillAt(const std::vector<std::string>& labels) {
    std::vector<std::size_t> points;
    const char* sweep = std::getenv("PM_KILL_SWEEP");
    std::set<std::string> kinds;
    std::size_t chest = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!chest && labels[i].find("CanPick-Level,") != std::string::npos) chest = i + 1;
        const bool firstOfKind = kinds.insert(labels[i]).second;
        const bool inChestClaim = chest && i + 1 >= chest - 1 && i + 1 <= chest + 3;
        if ((sweep && std::string(sweep) == "all") || firstOfKind || inChestClaim) points.push_back(i + 1);
    }
    return points;
}

TEST_F(KillTest, AKillAfterAnyPersistencePointLosesNothingAndPaysNothingTwice) {
    const fs::path reference = root_ / "reference";
    PrepareFolder(reference);
    pm_testing::GameProcess whole =
        Run(reference, {"--autoplay", "--levels", std::to_string(kLevels)}, {"PM_TRACE_WRITES=1"});
    ASSERT_EQ(whole.Wait(120s), 0) << whole.Stderr();
    const std::string report = whole.Stdout();
    ASSERT_EQ(report.find("timed out,"), std::string::npos) << "coins spent on a continue are not modelled: " << report;
    ASSERT_NE(report.find("purple chest"), std::string::npos) << report;
    ASSERT_NE(report.find("red chest"), std::string::npos) << report;
    ASSERT_NE(report.find("unlocked"), std::string::npos) << report;

    Progress start;
    start.stars = kStartStars;
    const std::vector<Progress> steps = StepsOf(report, start);
    const std::vector<std::string> labels = TraceLabels(whole.Stderr());
    ASSERT_GT(labels.size(), 20u);
    EXPECT_EQ(Read(reference), steps.back()) << "the run that was never killed ends where its report says";

    for (const std::size_t n : PointsToKillAt(labels)) {
        SCOPED_TRACE("killed after persistence point " + std::to_string(n) + " (" + labels[n - 1] + ")");
        const fs::path folder = root_ / ("killed-" + std::to_string(n));
        PrepareFolder(folder);
        pm_testing::GameProcess killed = Run(folder, {"--autoplay", "--levels", std::to_string(kLevels)},
                                             {"PM_KILL_AFTER_WRITES=" + std::to_string(n)});
        ASSERT_EQ(killed.Wait(120s), 128 + SIGKILL) << killed.Stderr();
        pm_testing::GameProcess relaunched = Run(folder, {"--frames", "2"}, {});
        ASSERT_EQ(relaunched.Wait(60s), 0) << relaunched.Stderr();
        EXPECT_EQ(relaunched.Stderr().find("[error]"), std::string::npos) << relaunched.Stderr();

        const Progress recovered = Read(folder);
        bool reached = false;
        for (const Progress& step : steps) reached = reached || step == recovered;
        EXPECT_TRUE(reached) << "not a state the run went through: " << recovered.Text();
        // What had been committed when the kill came stays committed.
        EXPECT_EQ(recovered.level, 1 + Commits(labels, n, "Level-Index"));
        EXPECT_EQ(recovered.canPickLevel, 5 + 5 * Commits(labels, n, "CanPick-Level"));
        EXPECT_EQ(recovered.canPickStar, 500 + 500 * Commits(labels, n, "CanPick-Star"));
        fs::remove_all(folder);
        fs::remove_all(folder.string() + "-out");
    }
}

}  // namespace
