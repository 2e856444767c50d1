// When the game lets an interstitial or the banner show, the SDK's start,
// and the ad events analytics receives.
#include <gtest/gtest.h>

#include "game/data/global_config.h"
#include "game/services/ad_manager.h"
#include "game/services/banner_ad.h"
#include "game/services/interstitial_ad.h"
#include "tests/game/scene/ad_fixture.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using AdPacingTest = AdFixture;

TEST_F(AdPacingTest, InterstitialsWaitForTheirLevelAndForMoreThanTheirIntervalSinceTheLastAdMoment) {
    // The last two fields are the expected answers for the ordinary and the pause interstitial.
    // The age means nothing in rows without a stamp.
    const struct {
        int level;
        bool stamped;
        double stampAge;
        bool regular, pause;
    } cases[] = {
        {3, false, 0, false, false},  // below the level, whatever the clock
        {3, true, 1000, false, false},
        {4, false, 0, true, true},    // no stamp: at once
        {4, true, 120, false, true},  // strictly more than 120 s
        {4, true, 121, true, true},
        {4, true, 25, false, false},  // and than 25 s
        {4, true, 26, false, true},
        {4, true, -30, false, false},  // a stamp in the future counts as 0 s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", stamp " + std::to_string(c.stampAge) + " s old");
        Launch(c.level);
        // The settings outlive a launch, while each launch builds a new clock. The stamp is
        // therefore set after launching, measured on the new clock, and rows without one delete
        // what an earlier row left.
        if (c.stamped)
            LastAdMomentAgo(c.stampAge);
        else
            settings.DeleteKey("last_ad_time");
        EXPECT_EQ(AdManager::ShouldShowInterstitialAd(), c.regular);
        EXPECT_EQ(AdManager::ShouldShowPauseInterstitialAd(), c.pause);
        // Launch moves the network into the game, so the next launch needs a fresh one. The one
        // made after the last row serves the launch below the loop.
        NewNetwork();
    }
    Launch(4);
    // Marking makes the age about zero, which blocks even the shorter pause interval. Resetting
    // acts like having no stamp, so the ordinary interstitial with its longer interval is allowed
    // at once.
    AdManager::MarkLastAdTime();
    EXPECT_FALSE(AdManager::ShouldShowPauseInterstitialAd());
    AdManager::ResetLastAdTime();
    EXPECT_TRUE(AdManager::ShouldShowInterstitialAd());
}

TEST_F(AdPacingTest, TheBannerIsAllowedOnlyInALevelFromItsLevelWithTheSwitchOn) {
    Launch(4);
    // The level is high enough here, so it is being at home that refuses the banner.
    EXPECT_FALSE(AdManager::ShouldShowBannerAd()) << "at home";
    StartLevel();
    EXPECT_TRUE(AdManager::ShouldShowBannerAd());
    EXPECT_TRUE(ads->ViewVisible(AdFormat::Banner)) << "shown as the level started";
    Manager().GameBack();
    Frames(1);
    EXPECT_FALSE(ads->ViewVisible(AdFormat::Banner)) << "hidden with the level screen";

    NewNetwork();
    Launch(3);
    StartLevel();
    EXPECT_FALSE(AdManager::ShouldShowBannerAd());
    EXPECT_FALSE(ads->ViewVisible(AdFormat::Banner));
}

TEST_F(AdPacingTest, WithTheBannerSwitchOffTheBannerUnitIsNeverStarted) {
    ads->initializeAtOnce = false;  // the configuration is in before the SDK is ready
    // Level 6 is beyond the banner's level, which leaves the switch as the reason for the refusals
    // below.
    Launch(6);
    // Has to be set before the SDK reports ready, since the units start at that moment and look at
    // the switch then.
    GlobalConfig::GetGameConfig().show_banner_ad = false;
    ads->ReportInitialized();
    Frames(1);
    StartLevel();
    EXPECT_FALSE(AdManager::ShouldShowBannerAd());
    EXPECT_FALSE(ads->ViewCreated(AdFormat::Banner));
    EXPECT_TRUE(Events({"banner_ad_init"}).empty());
    // The switch holds back the banner alone; the other two units still make their first load.
    EXPECT_EQ(ads->LoadsOf(AdFormat::Interstitial), 1);
    EXPECT_EQ(ads->LoadsOf(AdFormat::Rewarded), 1);
}

TEST_F(AdPacingTest, TheUnitsStartOnlyOnceTheSdkIsReadyInterstitialRewardedThenBanner) {
    ads->initializeAtOnce = false;
    DeploymentSettings::Set("ad_sdk_key", "secret-key-of-eighty-six-characters");
    DeploymentSettings::Set("ad_interstitial_unit_id", "a83c6e0f19d4b257");
    Launch(4);
    // The flag is already true while the SDK is still starting, so it tells that Init has run, not
    // that ads can load.
    EXPECT_TRUE(BaseAdManager::isInited);
    EXPECT_EQ(ads->initializeCalls, 1);
    EXPECT_EQ(ads->sdkKey, "secret-key-of-eighty-six-characters");
    EXPECT_TRUE(ads->loads.empty());
    InterstitialAd::ShowAd();
    EXPECT_TRUE(ads->shows.empty()) << "nothing is ready before the SDK";
    // A repeated Init must not start the SDK again or load twice; both counts below stay at one.
    BaseAdManager::Init();
    ads->ReportInitialized();
    Frames(1);
    EXPECT_EQ(ads->initializeCalls, 1);
    EXPECT_EQ(ads->LoadsOf(AdFormat::Interstitial), 1);
    // Events come back in the order they were sent, whatever the order of the names asked for, so
    // this list proves the starting order. The network is empty because no ad has been filled yet.
    EXPECT_EQ(Events({"inter_ad_init", "inter_ad_load", "rewarded_ad_init", "rewarded_ad_load", "banner_ad_init"}),
              (std::vector<std::string>{"inter_ad_init network=", "inter_ad_load network=", "rewarded_ad_init network=",
                                        "rewarded_ad_load network=", "banner_ad_init network="}));
    ASSERT_FALSE(ads->loads.empty());
    EXPECT_EQ(ads->loads[0].unitId, "a83c6e0f19d4b257");
    EXPECT_TRUE(ads->ViewCreated(AdFormat::Banner));
}

TEST_F(AdPacingTest, ImpressionsCountFromOneAndACodeIsSentOnlyWhenThereIsOne) {
    Launch(4);
    for (int i = 0; i < 2; ++i) {
        // Each round fills, shows and finishes one ad, with a frame after each step for the game
        // to take it in.
        ads->Fill(AdFormat::Interstitial);
        Frames(1);
        InterstitialAd::ShowAd();
        Frames(1);
        ads->Finish(AdFormat::Interstitial);
        Frames(1);
    }
    EXPECT_EQ(Events({"inter_ad_show"}), (std::vector<std::string>{"inter_ad_show count=1 network=scripted",
                                                                    "inter_ad_show count=2 network=scripted"}));
    // The stored number is the one the next impression will carry: two were sent as 1 and 2, so 3
    // remains.
    EXPECT_EQ(settings.GetInt("Inter_Count"), 3);
    // A refresh: the impression, then the load.
    for (int i = 0; i < 2; ++i) ads->Fill(AdFormat::Banner);
    Frames(1);
    EXPECT_EQ(Events({"banner_ad_show", "banner_ad_load_success"}),
              (std::vector<std::string>{"banner_ad_show count=1 network=scripted", "banner_ad_load_success network=scripted",
                                        "banner_ad_show count=2 network=scripted",
                                        "banner_ad_load_success network=scripted"}));
    // Code 0 stands for no code, so its event leaves the key out, while 7 is sent as "code=7".
    // Each failure is still reported once.
    ads->FailLoad(AdFormat::Rewarded, 0);
    ads->FailLoad(AdFormat::Rewarded, 7);
    Frames(1);
    EXPECT_EQ(Events({"rewarded_ad_load_fail"}), (std::vector<std::string>{"rewarded_ad_load_fail network=",
                                                                            "rewarded_ad_load_fail code=7 network="}));
}

}  // namespace
}  // namespace game::testing
