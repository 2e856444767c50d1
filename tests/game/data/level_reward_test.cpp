// A won level's reward is recorded with the level itself, claimed once by
// the result popup, and credited at the next launch when a kill came first.
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/log_capture.h"
#include "engine/store/record_json.h"
#include "game/data/coins_manager.h"
#include "game/data/level_reward.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/level_pass.h"
#include "tests/game/data/profile_fixture.h"

namespace game::testing {
namespace {

class LevelRewardTest : public ProfileFixture {
protected:
    // Plays the level started to its win, pair by pair.
    void WinTheLevel() {
        for (int kind = 0; kind < Play().levelData.amount; ++kind) ClearKind(kind);
        Seconds(2.0);  // the last stars land, then the win is checked
        ASSERT_FALSE(Play().isPlaying);
    }
    void StorePending(const LevelReward& reward) { settings.SetString(LevelReward::kKey, engine::ToJsonText(reward)); }
};

TEST_F(LevelRewardTest, AWinRecordsItsRewardWithTheLevelAndThePopupClaimsItAsWritten) {
    Launch(4);
    StartLevel();
    Settle();
    const int starsBefore = Profile().data.starCount;
    WinTheLevel();
    // Counted won and worth its stars and unlock points, before any popup.
    EXPECT_EQ(settings.GetInt("Level-Index"), 5);
    const std::optional<LevelReward> pending = LevelReward::Pending();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->level, 4);
    EXPECT_EQ(pending->stars, Play().gamePlayUI->totalStar) << "its own stars and the time stars";
    EXPECT_GT(pending->stars, 0);
    EXPECT_EQ(pending->unlockProgress, 34);
    EXPECT_EQ(Profile().data.starCount, starsBefore) << "not credited until claimed";

    // The celebration leads through the piggy bank to the result popup.
    ASSERT_TRUE(world->driver.RunUntil([&] { return OpenPopup("LevelSuccess") != nullptr; }, 900));
    Seconds(0.5);
    LevelPass& pass = *OpenPopup("LevelSuccess")->GetComponent<LevelPass>();
    EXPECT_EQ(pass.starCountText->text, std::to_string(pending->stars));
    TapWidget(pass.claimButton->GetObject());
    EXPECT_EQ(Profile().data.starCount, starsBefore + pending->stars);
    EXPECT_EQ(Profile().data.unlockChessProgress, 34);
    EXPECT_EQ(OnDisk(Main())["starCount"], starsBefore + pending->stars);
    EXPECT_EQ(OnDisk(Main())["rewardedLevel"], 4);
    EXPECT_FALSE(settings.HasKey(LevelReward::kKey));
    EXPECT_EQ(settings.GetInt("NO_AD_COUNT"), 1);
    Seconds(0.5);
    EXPECT_TRUE(OpenPopup("NextLevel_new")) << "what follows the claim";
}

TEST_F(LevelRewardTest, ARewardTheLastRunLeftUnclaimedIsCreditedOnceAtTheNextLaunch) {
    struct Case {
        const char* what;
        int rewardedLevel;  // what the profile already holds
        bool credited;
    };
    const Case cases[] = {{"killed during the celebration", 3, true},
                          {"killed after the profile had it", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        Launch(5);
        Profile().data.rewardedLevel = c.rewardedLevel;
        Profile().SaveToLocal();
        StorePending({4, 30, 34});
        engine::LogCapture log;
        Launch(5);
        const int stars = c.credited ? 30 : 0, progress = c.credited ? 34 : 0;
        EXPECT_EQ(Profile().data.starCount, stars);
        EXPECT_EQ(Profile().data.unlockChessProgress, progress);
        EXPECT_EQ(OnDisk(Main())["starCount"], stars);
        EXPECT_EQ(OnDisk(Main())["rewardedLevel"], 4);
        EXPECT_FALSE(settings.HasKey(LevelReward::kKey));
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "was left unclaimed when the game last stopped; credited now"),
                  c.credited)
            << log.Dump();
        Launch(5);
        EXPECT_EQ(Profile().data.starCount, stars) << "never twice";
    }
}

TEST_F(LevelRewardTest, AnUnreadableRecordIsAnErrorAndDropped) {
    Launch(5);
    settings.SetString(LevelReward::kKey, R"({"level": "four"})");
    engine::LogCapture log;
    Launch(5);
    EXPECT_EQ(Profile().data.starCount, 0);
    EXPECT_FALSE(settings.HasKey(LevelReward::kKey));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the reward of the last won level is unreadable")) << log.Dump();
}

// At the edge of their range the counters stop instead of wrapping round
// (which also stopped sanitized builds).
TEST_F(LevelRewardTest, CountersStopAtTheEdgeOfTheirRange) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Launch(kMost);
    Manager().GamePass();
    EXPECT_EQ(Manager().maxLevelID, kMost);
    EXPECT_EQ(settings.GetInt("Level-Index"), kMost);

    CoinsManager& coins = CoinsManager::Instance();
    coins.currentCoins = 2147483640;
    coins.totalCoins = 2147483640;
    coins.AddCoins(22);
    EXPECT_EQ(coins.currentCoins, kMost);
    EXPECT_EQ(settings.GetInt("LOCALKEY_TOTAL_COINS"), kMost);

    Profile().data.autoTipCount = kMost;
    Profile().AddTipCount(2);
    EXPECT_EQ(OnDisk(Main())["autoTipCount"], kMost);

    LevelReward{7, 1 << 30, 20}.Claim(9);
    EXPECT_EQ(Profile().data.starCount, kMost);

    for (const int stored : {0, -5}) {
        engine::LogCapture log;
        Launch(stored);
        EXPECT_EQ(Manager().maxLevelID, 1) << stored;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "below the first level; read as 1")) << log.Dump();
    }
}

}  // namespace
}  // namespace game::testing
