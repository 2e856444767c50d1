// The four ad units against a network the test drives: reloads and their
// back-off, the reward flow, interstitials stopping the game's time, and the
// game manager's interstitial flow.
#include <gtest/gtest.h>

#include <cmath>

#include "game/data/coins_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/interstitial_ad.h"
#include "game/services/rewarded_ad.h"
#include "game/ui/level_fail.h"
#include "game/ui/level_time_out.h"
#include "game/util/common_util.h"
#include "tests/game/scene/ad_fixture.h"

namespace game::testing {
namespace {

using engine::AdFormat;

class AdUnitsTest : public AdFixture {
protected:
    void Begin(int level = 5) {
        Launch(level);
        StartLevel();
        Settle();
    }
    // A video shown for the reason, that ends with that many reward reports;
    // how many times the completion ran.
    int Watch(RewardedAdReward reason, int rewards) {
        int paid = 0;
        ads->Fill(AdFormat::Rewarded);
        Frames(1);
        RewardedAd::ShowAd([&paid] { ++paid; }, reason);
        Frames(1);
        ads->Finish(AdFormat::Rewarded, rewards);
        Frames(1);
        return paid;
    }
    // Fails the unit's load, then waits for the next one; the seconds of
    // game time between the failure and the new request.
    double FailAndWait(AdFormat format) {
        const int loads = ads->LoadsOf(format);
        ads->FailLoad(format, 204);
        const double failed = engine::GameTime().Time();
        if (!world->driver.RunUntil([&] { return ads->LoadsOf(format) > loads; }, 60 * 70)) return -1;
        return std::round((ads->loads.back().gameTime - failed) * 10) / 10;
    }
};

TEST_F(AdUnitsTest, FailedLoadsRetryAfterDoublingDelaysOfGameTimeUpToSixtyFourSecondsUntilOneLoads) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(format == AdFormat::Interstitial ? "interstitial" : "rewarded");
        Launch(1);
        std::vector<double> waits;
        for (int i = 0; i < 7; ++i) waits.push_back(FailAndWait(format));
        EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
        ads->Fill(format);
        Frames(1);
        EXPECT_EQ(FailAndWait(format), 2) << "a load resets the back-off";
        // The wait is in game time: it stands still while the time does.
        const int loads = ads->LoadsOf(format);
        ads->FailLoad(format, 204);
        Frames(1);
        engine::GameTime().SetTimeScale(0);
        Seconds(10);
        EXPECT_EQ(ads->LoadsOf(format), loads);
        engine::GameTime().SetTimeScale(1);
        Seconds(4.1);  // the second failure in a row
        EXPECT_EQ(ads->LoadsOf(format), loads + 1);
        NewNetwork();
    }
}

TEST_F(AdUnitsTest, AVideoAskedForWithNoneReadyToastsAndNeverPays) {
    Begin();
    int paid = 0;
    RewardedAd::ShowAd([&paid] { ++paid; }, RewardedAdReward::LevelReward);
    Frames(1);
    EXPECT_TRUE(ads->shows.empty());
    ASSERT_EQ(Popups().toastManager->toasts.size(), 1u);
    // Nothing was stored: a later video pays only its own completion.
    EXPECT_EQ(Watch(RewardedAdReward::LevelTimeOut, 1), 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdUnitsTest, EveryRewardIsCountedFromOneAndRestartsTheInterstitialInterval) {
    Begin();
    EXPECT_EQ(Watch(RewardedAdReward::LevelTimeOut, 1), 1);
    EXPECT_TRUE(settings.HasKey("last_ad_time"));
    AdManager::ResetLastAdTime();
    EXPECT_EQ(Watch(RewardedAdReward::LevelTimeOutBottom, 1), 1);
    EXPECT_TRUE(settings.HasKey("last_ad_time"));
    EXPECT_EQ(Events({"ad_rewarded"}), (std::vector<std::string>{
                                           "ad_rewarded count=1 network=scripted reward=LevelTimeOut",
                                           "ad_rewarded count=2 network=scripted reward=LevelTimeOutBottom"}));
    EXPECT_EQ(settings.GetInt("Reward_Count"), 3);
    // A video closed without its reward sends its close only.
    EXPECT_EQ(Watch(RewardedAdReward::LevelReward, 0), 0);
    EXPECT_EQ(Events({"ad_rewarded"}).size(), 2u);
    EXPECT_EQ(Events({"rewarded_ad_close"}).size(), 3u);
    EXPECT_EQ(Events({"rewarded_ad_show"}).size(), 3u);
}

// A network that reports a reward twice for one video pays once.
TEST_F(AdUnitsTest, TwoRewardsForOneVideoPayItsCompletionOnce) {
    Begin();
    EXPECT_EQ(Watch(RewardedAdReward::LevelReward, 2), 1);
    EXPECT_EQ(Events({"ad_rewarded"}).size(), 2u) << "both reports still reach analytics";
    EXPECT_FALSE(RewardedAd::Instance().onAdRewarded);
}

TEST_F(AdUnitsTest, TheCountdownStandsStillExactlyWhileAnInterstitialIsOnScreen) {
    Begin();
    ads->Fill(AdFormat::Interstitial);
    Frames(1);
    const int left = Timer().leftTime;
    InterstitialAd::ShowAd();
    Frames(1);
    EXPECT_EQ(TimeScale(), 0);
    Seconds(20);
    EXPECT_EQ(Timer().leftTime, left);
    ads->Finish(AdFormat::Interstitial);
    Frames(1);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(settings.HasKey("last_ad_time"));
    // Three seconds of grace once it has closed, then the clock goes on.
    EXPECT_EQ(Timer().adFreezeTime, 3);
    Seconds(3.05);
    EXPECT_EQ(Timer().leftTime, left);
    Seconds(1);
    EXPECT_EQ(Timer().leftTime, left - 1);
    EXPECT_EQ(ads->LoadsOf(AdFormat::Interstitial), 2) << "the next one is asked for at once";
}

TEST_F(AdUnitsTest, AnInterstitialThatFailsToDisplayNeverLeavesTheGameStopped) {
    Begin();
    ads->Fill(AdFormat::Interstitial);
    Frames(1);
    ads->displayFailureCode = 5;
    InterstitialAd::ShowAd();
    Frames(1);
    EXPECT_EQ(TimeScale(), 1) << "failed before it showed: the time is left as it was";
    EXPECT_EQ(Events({"inter_ad_show_fail"}), std::vector<std::string>{"inter_ad_show_fail code=5 network=scripted"});
    EXPECT_EQ(ads->LoadsOf(AdFormat::Interstitial), 2);
    // One that fails while on screen gives the time back too.
    ads->displayFailureCode = 0;
    ads->Fill(AdFormat::Interstitial);
    Frames(1);
    InterstitialAd::ShowAd();
    Frames(1);
    ASSERT_EQ(TimeScale(), 0);
    InterstitialAd::Instance().OnInterstitialAdFailedToDisplayEvent("1111111111111111", 9);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(AdUnitsTest, ClosingThePausePopupShowsTheNoticeThenTheInterstitialAfterOneSecond) {
    Begin();
    ads->Fill(AdFormat::Interstitial);
    LastAdMomentAgo(26);  // past the short interval
    Popups().ShowGamePause();
    Seconds(0.5);
    OpenPopup("GamePause")->GetComponent<LevelPause>()->PressClose();
    // The check comes as the popup goes, at the end of its close animation.
    ASSERT_TRUE(world->driver.RunUntil([this] { return OpenPopup("LoadingADPopUp") != nullptr; }, 60));
    EXPECT_FALSE(OpenPopup("GamePause"));
    Seconds(0.95);
    EXPECT_TRUE(ads->shows.empty());
    Seconds(0.1);
    ASSERT_EQ(ads->shows.size(), 1u);
    EXPECT_EQ(TimeScale(), 0);
    Seconds(0.9);
    EXPECT_TRUE(OpenPopup("LoadingADPopUp"));
    Seconds(0.3);
    EXPECT_FALSE(OpenPopup("LoadingADPopUp")) << "closed two seconds after the check";
    ads->Finish(AdFormat::Interstitial);
    Frames(1);
    // Within the interval now: the next close asks and nothing shows.
    ads->Fill(AdFormat::Interstitial);
    Popups().ShowGamePause();
    Seconds(0.5);
    OpenPopup("GamePause")->GetComponent<LevelPause>()->PressClose();
    Seconds(2.5);
    EXPECT_EQ(ads->shows.size(), 1u);
}

TEST_F(AdUnitsTest, AClearedPairMoreThanTheIntervalAfterTheLastAdMomentBringsAnInterstitial) {
    Begin();
    ads->Fill(AdFormat::Interstitial);
    ClearKind(0);  // the level's first clear marks the clock: none
    Seconds(10);  // and its combo runs dry
    EXPECT_TRUE(ads->shows.empty());
    LastAdMomentAgo(121);
    ClearKind(1);
    Seconds(1);
    EXPECT_EQ(ads->shows.size(), 1u);
}

// Once the time-out popup has begun to close (its continue paid), its
// buttons take no second press: neither video pays twice.
TEST_F(AdUnitsTest, TheTimeOutPopupsVideoButtonsTakeNoPressOnceItIsClosing) {
    for (bool bottom : {false, true}) {
        SCOPED_TRACE(bottom ? "the lower video" : "the video continue");
        Begin(4);
        if (bottom) CommonUtil::NoteCurrentDatetime(LevelTimeOut::dailyKey);  // not the day's first time-out
        CoinsManager::Instance().currentCoins = LevelTimeOut::kContinuePrice;
        Timer().leftTime = 1;
        Seconds(1.5);
        engine::SceneObject* popup = OpenPopup("LevelTimeOut");
        ASSERT_TRUE(popup);
        LevelTimeOut& timeOut = *popup->GetComponent<LevelTimeOut>();
        ads->Fill(AdFormat::Rewarded);
        Frames(1);
        engine::SceneObject& video = bottom ? *timeOut.adBottom : *timeOut.adButton;
        const int coins = CoinsManager::Instance().currentCoins;
        if (bottom) {
            TapWidget(*timeOut.coinsButton);  // the continue for coins: the popup closes
        } else {
            TapWidget(video);
            ads->Finish(AdFormat::Rewarded, 1);
            Frames(1);
        }
        ASSERT_TRUE(Play().isPlaying);
        const int left = Timer().leftTime;
        ads->Fill(AdFormat::Rewarded);  // a video is ready again at once
        Frames(1);
        TapWidget(video);
        Seconds(0.5);
        EXPECT_EQ(ads->shows.size(), bottom ? 0u : 1u);
        EXPECT_EQ(Timer().leftTime, left);
        EXPECT_EQ(CoinsManager::Instance().currentCoins, bottom ? coins - LevelTimeOut::kContinuePrice : coins);
        NewNetwork();
    }
}

}  // namespace
}  // namespace game::testing
