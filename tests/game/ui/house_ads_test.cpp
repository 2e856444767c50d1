// The game's own ads as a player meets them: the time-out's video continue
// and the level reward's multiplier paid after the whole video, through the
// real buttons and the house network's overlay, the banner while a level
// plays, and what a click on an ad opens.
#include <gtest/gtest.h>

#include "engine/log/log_capture.h"
#include "engine/render/screen.h"
#include "engine/store/file_io.h"
#include "game/data/coins_manager.h"
#include "game/data/game_user_data.h"
#include "game/services/house_ad_promotions.h"
#include "game/services/interstitial_ad.h"
#include "game/services/rewarded_ad.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/level_pass.h"
#include "game/ui/level_time_out.h"
#include "game/util/common_util.h"
#include "tests/game/scene/house_ads_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

// Plays the game's own ads in a running game: a test launches at a level, taps the widgets a
// player would, lets game time pass, then reads the overlay, the popups, the saved settings and
// the tracked events. Begin leaves a level running with a rewarded video loaded, TimeOut runs its
// clock out, and LeaveTheVideo gives up a playing video. After that a new video needs a moment to
// load before its button is tapped again. Waits are chosen to fall just before or just after an
// event, so changing one can move a check to the wrong side of it.
class HouseAdsTest : public HouseAdsFixture {
protected:
    // The screen size is set through a static call and outlives the test. The banner test ends at
    // 1536 x 2048, and without this reset later tests in the same process would be laid out at
    // that size.
    void TearDown() override {
        HouseAdsFixture::TearDown();
        engine::Screen::SetSize(540, 960);
    }
    void Begin(int level) {
        Launch(level);
        StartLevel();
        Settle();
        ASSERT_TRUE(RewardedAd::IsReady());
    }
    // Uses EXPECT_TRUE because ASSERT_TRUE can only stand in a function that returns void. Call it
    // with a level running, since it works by cutting that level's clock to one second.
    LevelTimeOut& TimeOut() {
        Timer().leftTime = 1;
        Seconds(1.6);  // the clock runs out; the popup's show animation ends
        engine::SceneObject* popup = OpenPopup("LevelTimeOut");
        EXPECT_TRUE(popup);
        return *popup->GetComponent<LevelTimeOut>();
    }
    // Taps the video's close, then the question's "Close".
    void LeaveTheVideo() {
        TapWidget(*AdView(OnVideo(Names::kClose)));
        engine::SceneObject* leave = VideoConfirm(Names::kCloseVideo);
        ASSERT_TRUE(leave);
        TapWidget(*leave);
        // One frame lets the overlay react to the tap before the caller looks for it.
        Frames(1);
    }
};

TEST_F(HouseAdsTest, ATimedOutLevelGoesOnWithSixtySecondsOnlyOnceTheWholeVideoHasPlayed) {
    Begin(4);
    LevelTimeOut& timeOut = TimeOut();
    ASSERT_TRUE(timeOut.adButton->ActiveSelf()) << "the day's first time-out offers the video";

    // Left after three seconds: nothing is paid and the popup stays.
    TapWidget(*timeOut.adButton);
    ASSERT_TRUE(AdView(Names::kRewarded));
    Seconds(3);
    LeaveTheVideo();
    EXPECT_FALSE(AdView(Names::kRewarded));
    EXPECT_TRUE(OpenPopup("LevelTimeOut"));
    EXPECT_FALSE(Play().isPlaying);
    // The day's key decides which continue is offered: once it is written, the popup asks for
    // coins. A video left early must not write it, or the second tap below would have no video to
    // start.
    EXPECT_FALSE(settings.HasKey(LevelTimeOut::dailyKey));

    // The next video is loaded half a second later; this one is watched.
    Seconds(0.6);
    TapWidget(*timeOut.adButton);
    ASSERT_TRUE(AdView(Names::kRewarded));
    // The two waits bracket the end of the countdown: nothing may be paid at 14.8 seconds,
    // everything must be by 15.1.
    Seconds(14.8);
    EXPECT_FALSE(Play().isPlaying) << "nothing before the end of the countdown";
    Seconds(0.3);
    EXPECT_FALSE(AdView(Names::kRewarded));
    EXPECT_TRUE(Play().isPlaying);
    // At most 0.3 seconds have passed since the reward, less than a whole second, so the clock
    // must still read the full sixty.
    EXPECT_EQ(Timer().leftTime, 60);
    EXPECT_TRUE(settings.HasKey(LevelTimeOut::dailyKey));
    EXPECT_EQ(Tracked("level_fail_add_time"), 1);
    // The reward comes first and the popup leaves afterwards, so its absence is checked half a
    // second later.
    Seconds(0.5);
    EXPECT_FALSE(OpenPopup("LevelTimeOut"));
}

TEST_F(HouseAdsTest, TheLevelRewardIsMultipliedOnlyOnceTheWholeVideoHasPlayed) {
    Begin(5);
    // Stored beforehand so that the check at the end means something: the key has to be there for
    // the watched video to remove it.
    settings.SetInt("NO_AD_COUNT", 2);
    Play().gamePlayUI->starCount = 7;
    Popups().ShowLevelSuccess();
    Seconds(0.3);
    LevelPass& pass = *OpenPopup("LevelSuccess")->GetComponent<LevelPass>();
    ASSERT_EQ(pass.mult, 5);
    // Read after the popup has opened, so stars credited by then do not count towards the
    // multiplied reward.
    const int stars = GameUserData::instance().data.starCount;

    TapWidget(pass.watchADButton->GetObject());
    Seconds(2);
    LeaveTheVideo();
    EXPECT_EQ(GameUserData::instance().data.starCount, stars);
    EXPECT_TRUE(OpenPopup("LevelSuccess"));

    Seconds(0.6);
    TapWidget(pass.watchADButton->GetObject());
    Seconds(14.8);
    EXPECT_EQ(GameUserData::instance().data.starCount, stars);
    Seconds(0.3);
    // Seven stars times the multiplier of 5 are 35, added to the count read before the video.
    EXPECT_EQ(GameUserData::instance().data.starCount, stars + 35);
    EXPECT_FALSE(settings.HasKey("NO_AD_COUNT"));
    Seconds(0.5);
    EXPECT_FALSE(OpenPopup("LevelSuccess"));
    EXPECT_TRUE(OpenPopup("NextLevel_new") || OpenPopup("ShowSlider"));
}

TEST_F(HouseAdsTest, TheBannerShowsWhileALevelPlaysClearOfTheBarTheTrayAndTheBoard) {
    const struct {
        int width, height;
        engine::Rect safe;
    } shapes[] = {{540, 960, {0, 0, 540, 960}}, {1080, 2400, {0, 60, 1080, 2220}}, {1536, 2048, {0, 0, 1536, 2048}}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // The size and safe area are in place before Begin, so the launch and the level are laid
        // out for this shape.
        engine::Screen::SetSize(shape.width, shape.height);
        engine::Screen::SetSafeArea(shape.safe);
        Begin(4);
        engine::SceneObject* banner = AdView(Names::kBanner);
        ASSERT_TRUE(banner);
        const engine::Rect strip = ScreenRect(banner->GetTransform());
        // Screen y grows upwards, so the strip's y is its lower edge. On the 1080 x 2400 shape it
        // must lie at 60, on the safe area's bottom, with its middle at x = 540. From there
        // upwards come the button bar, the tray and the board.
        EXPECT_NEAR(strip.y, shape.safe.y, 1);
        EXPECT_NEAR(strip.x + strip.width * 0.5f, shape.width * 0.5f, 1);
        EXPECT_GE(strip.x, shape.safe.x - 0.5f);
        EXPECT_LE(strip.XMax(), shape.safe.XMax() + 0.5f);
        GamePlayUI& hud = *Play().gamePlayUI;
        for (const char* button : {"Tip", "Freeze", "Recall"}) {
            const engine::Rect r = ScreenRect(*hud.currentBtnList->GetTransform().Find(button));
            EXPECT_GT(r.y, strip.YMax()) << button;
        }
        const engine::Rect tray = ScreenRect(*hud.bufferUI);
        const engine::Rect bar = ScreenRect(hud.currentBtnList->GetTransform());
        EXPECT_GE(tray.y, bar.YMax());
        const engine::Rect board = ScreenRect(*Play().gamePlane->border);
        // Strictly above, while the tray may touch the bar beneath it.
        EXPECT_GT(board.y, tray.YMax());
        // The tray stands where the HUD shows it.
        const engine::Vec3 trayOnScreen = Game().playCamera->WorldToScreenPoint(Play().bufferObj->GetTransform().Position());
        // The tray is an object in the level's world and also a rectangle of the HUD. The play
        // camera's projection of the first must land within two pixels of the second's middle
        // height, or items would appear beside their frame.
        EXPECT_NEAR(trayOnScreen.y, tray.y + tray.height * 0.5f, 2);

        // The time-out popup takes the banner away while it is up.
        CoinsManager::Instance().currentCoins = LevelTimeOut::kContinuePrice;
        CommonUtil::NoteCurrentDatetime(LevelTimeOut::dailyKey);  // the coin continue
        LevelTimeOut& timeOut = TimeOut();
        EXPECT_FALSE(AdView(Names::kBanner));
        TapWidget(*timeOut.coinsButton);
        Seconds(0.6);
        EXPECT_TRUE(AdView(Names::kBanner)) << "back when the popup has gone";
        Manager().GameBack();
        Frames(1);
        EXPECT_FALSE(AdView(Names::kBanner)) << "gone with the level screen";
    }
}

TEST_F(HouseAdsTest, BelowTheBannersLevelTheLevelScreenKeepsItsFullLayout) {
    Launch(4);
    StartLevel();
    // Kept as a number because the level screen is left before the comparison.
    const float barWithBanner = ScreenRect(Play().gamePlayUI->currentBtnList->GetTransform()).y;
    Manager().GameBack();
    Seconds(1);
    Launch(3);
    StartLevel();
    Frames(1);
    EXPECT_FALSE(AdView(Names::kBanner));
    // Level 3 has no banner, so the bar may drop into its space. With the bar at 150 on level 4,
    // for example, it must be below 110 here.
    EXPECT_LT(ScreenRect(Play().gamePlayUI->currentBtnList->GetTransform()).y, barWithBanner - 40);
}

TEST_F(HouseAdsTest, AClickOnAnAdOpensWhatItPromotesOrIsRecorded) {
    Launch(6);  // the level chest is ready
    InterstitialAd::ShowAd();
    Frames(1);
    engine::SceneObject* action = AdView(std::string(Names::kInterstitial) + "/Content/Card/" + Names::kAction);
    ASSERT_TRUE(action);
    TapWidget(*action);  // the first ad of the inventory: the shop's free coins
    Frames(1);
    EXPECT_FALSE(AdView(Names::kInterstitial));
    Seconds(0.5);
    EXPECT_TRUE(OpenPopup("Shop"));
    // Closed so that the chest popup below opens from the home screen and not over the shop.
    Popups().CloseShop();
    Seconds(0.5);

    EXPECT_TRUE(OpenHouseAdPromotion("chests"));
    Seconds(0.5);
    EXPECT_TRUE(OpenPopup("TreasureReward"));
    // The result tells whether the game opened something for the target. A target with no screen
    // to open and an unknown one both give false.
    EXPECT_FALSE(OpenHouseAdPromotion("new_models"));
    EXPECT_FALSE(OpenHouseAdPromotion("something else"));
    StartLevel();
    EXPECT_FALSE(OpenHouseAdPromotion("chests")) << "no chest opens in the middle of a level";
}

TEST_F(HouseAdsTest, TheInventoryComesFromTheGamesServerWithTheOperatorsKnobs) {
    // Started before Begin because the inventory and its pictures are fetched during the launch.
    // One request for each shows that nothing is fetched twice.
    testing_support::LocalGameServer& server = StartGameServer();
    Begin(4);
    EXPECT_EQ(server.Requests("/ads/inventory"), 1);
    EXPECT_EQ(server.Requests("/ads/images/coins.png"), 1);
    engine::SceneObject* banner = AdView(Names::kBanner);
    ASSERT_TRUE(banner);
    const engine::Image* picture = banner->GetTransform().Find("Picture")->GetObject().GetComponent<engine::Image>();
    ASSERT_TRUE(picture->sprite && picture->sprite->texture);
    EXPECT_EQ(picture->sprite->texture->Width(), 256) << "the server's picture";
    EXPECT_EQ(Tracked("banner_ad_show count=1 network=house"), 1);

    // The operator turns the fill rate down: no ad fills, each load fails with the operator's code.
    std::string inventory = engine::ReadFile(server.Content() / "ads" / "inventory.json").value_or("");
    const std::string full = "\"fill_rate\": 1.0", none = "\"fill_rate\": 0.0";
    // The search is for the exact text, spacing included. If the served file is written
    // differently the test stops here, as replace would throw on a position of npos.
    ASSERT_NE(inventory.find(full), std::string::npos);
    inventory.replace(inventory.find(full), full.size(), none);
    ASSERT_TRUE(engine::WriteFileAtomic(server.Content() / "ads" / "inventory.json", inventory));
    // Drops the events of the first launch, so the counts below belong to the second one, which
    // reads the changed inventory.
    ForgetTracked();
    Launch(4);
    StartLevel();
    Seconds(1);
    EXPECT_FALSE(AdView(Names::kBanner));
    EXPECT_FALSE(RewardedAd::IsReady());
    // Exactly one failure of each kind: a second attempt within this one second would make the
    // count 2.
    EXPECT_EQ(Tracked("rewarded_ad_load_fail code=204"), 1);
    EXPECT_EQ(Tracked("banner_ad_load_fail code=204"), 1);
}

}  // namespace
}  // namespace game::testing
