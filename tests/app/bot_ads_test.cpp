// A fresh player's first thirty levels with the game's own ads on, played by
// the bot through the real screens: it closes each interstitial as soon as
// its close button shows, watches the video to continue when a level runs
// out of time, and tells which ads it saw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay_bot.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

constexpr int kLevels = 30;
constexpr int kTimedOutLevel = 10;

using BotAdsTest = GameFixture;

TEST_F(BotAdsTest, ThirtyLevelsWithInterstitialsClosedAVideoWatchedToContinueAndTheBannerFromLevelFour) {
    adNetwork = MakeGameAdNetwork("house");
    Launch();
    world->driver.SetFrameSeconds(1.0 / 30);  // a slower device and a quick player: the run costs less
    app::AutoplayBot bot(*world, 0.5);
    int interstitials = 0, videos = 0;
    for (int level = 1; level <= kLevels; ++level) {
        const app::BotLevelResult result = bot.PlayLevel();
        ASSERT_TRUE(result.won) << result.Line();
        ASSERT_EQ(result.level, level) << result.Line();
        EXPECT_EQ(result.banner, level >= 4) << result.Line();
        EXPECT_EQ(result.timedOut, level == kTimedOutLevel) << result.Line();
        for (const std::string& event : result.events) {
            interstitials += event == "interstitial closed";
            videos += event == "video watched";
            if (event == "video watched") {
                EXPECT_EQ(level, kTimedOutLevel) << result.Line();
            }
        }
        // The next level has begun: the one chosen runs out of time at once.
        if (level + 1 == kTimedOutLevel) Timer().leftTime = 3;
    }
    EXPECT_EQ(videos, 1);
    EXPECT_GE(interstitials, kLevels / 2) << "one between most levels from the fourth on";
    EXPECT_EQ(settings.GetInt("Inter_Count"), interstitials + 1);
    EXPECT_EQ(settings.GetInt("Reward_Count"), 2);
    EXPECT_TRUE(settings.HasKey("TimeOutDailyKey"));
    EXPECT_EQ(engine::GameTime().TimeScale(), 1);
}

}  // namespace
}  // namespace game::testing
