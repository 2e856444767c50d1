// The shop's free coins, opened from the home screen of the real game with
// the wall clock set where each case needs it (local time is UTC here).
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "game/data/coins_manager.h"
#include "game/services/banner_ad.h"
#include "game/ui/shop_panel.h"
#include "game/ui/spin_light.h"
#include "tests/support/scripted_ad_network.h"
#include "tests/game/scene/tracked_events.h"
#include "tests/game/ui/home_fixture.h"

namespace game::testing {
namespace {

constexpr double kHour = 3600;

// Runs each case in the real game with the wall clock under the test's control. The process time
// zone is global state, so it is saved on the way in and put back on the way out.
class ShopTest : public HomeFixture {
protected:
    // The zone has to be UTC before the base fixture and Launch run, because the expected gift
    // times and midnights below are written as UTC hours. The balance of 100 and the scripted
    // network also go in before Launch.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The value is copied because setenv may invalidate the pointer getenv returned. An unset
        // zone is kept as nullopt, distinct from one set to empty text.
        savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        tzset();
        HomeFixture::SetUp();
        settings.SetInt(CoinsManager::LOCALKEY_COINS, 100);
        auto network = std::make_unique<testing_support::ScriptedAdNetwork>();
        // The raw pointer is taken before the move hands ownership to adNetwork; afterwards the
        // test only borrows the network.
        ads = network.get();
        adNetwork = std::move(network);
        Launch(7);
    }
    void TearDown() override {
        HomeFixture::TearDown();
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // The game's clock starts at midnight, 1 January 2026.
    void At(double hours) { world->clock.Advance(hours * kHour - (world->clock.UnixTime() - 1767225600)); }
    // Opening costs 0.6 s of game time, which shows up in later countdowns: a shop opened at
    // 9:00:00 is first tapped at about 9:00:00.6.
    ShopPanel& OpenShop() {
        TapWidget(Home().shopButton->GetObject());
        Seconds(0.6);
        engine::SceneObject* shop = OpenPopup("Shop");
        EXPECT_TRUE(shop);
        return *shop->GetComponent<ShopPanel>();
    }
    void CloseShop(ShopPanel& shop) {
        TapWidget(shop.closeButton->GetObject());
        Seconds(0.4);
        EXPECT_FALSE(OpenPopup("Shop"));
    }
    int Coins() { return CoinsManager::Instance().currentCoins; }
    // A video ready, asked for by the button, and watched to its end.
    void WatchVideoFrom(engine::SceneObject& button) {
        // The video is filled before the tap, with a frame for the game to notice it. On a
        // disabled button no video shows, so Finish is skipped and the helper can also prove that
        // nothing happens.
        ads->Fill(engine::AdFormat::Rewarded);
        Frames(1);
        TapWidget(button);
        if (ads->Showing(engine::AdFormat::Rewarded)) ads->Finish(engine::AdFormat::Rewarded, 1);
        Frames(2);  // the reward arrives, then the panel shows what it paid
    }
    testing_support::ScriptedAdNetwork* ads = nullptr;

    // Flying coins are cloned as direct children of the button they leave, so counting clones by
    // name tells how many are in flight.
    int FlyingCoinsFrom(engine::Transform& entry) {
        int n = 0;
        for (engine::Transform* child : entry.Children()) n += child->GetObject().Name() == "CoinTemplate(Clone)";
        return n;
    }

private:
    std::optional<std::string> savedTz_;
};

TEST_F(ShopTest, TheFirstOpeningOffersTheGiftAndTenVideosWithTheBannerHidden) {
    BannerAd::ShowAd();
    ASSERT_TRUE(ads->ViewVisible(engine::AdFormat::Banner));
    ShopPanel& shop = OpenShop();
    EXPECT_EQ(shop.freeCoinButtonText->text, "GET");
    EXPECT_TRUE(shop.FreeCoinButton->interactable);
    EXPECT_EQ(shop.adsCanWatchCount->text, "10");
    EXPECT_TRUE(shop.ADSCoin->interactable);
    EXPECT_TRUE(shop.adsShowGO->ActiveSelf());
    EXPECT_FALSE(shop.timeText->GetObject().ActiveSelf());
    EXPECT_EQ(shop.goldText->text, "100");
    EXPECT_FALSE(ads->ViewVisible(engine::AdFormat::Banner));
    CloseShop(shop);
    // The ad pacing does not allow a banner at home: none is shown on the way out.
    EXPECT_FALSE(ads->ViewVisible(engine::AdFormat::Banner));
}

TEST_F(ShopTest, TheGiftPaysTwentyThenCountsDownSixHoursAndIsDueOnlyAfterThem) {
    ShopPanel& shop = OpenShop();
    // At sets an absolute hour, not a step: it subtracts the time already elapsed, so the 0.6 s
    // spent opening is absorbed and this is 14:00:00 exactly. Six hours on gives the stored
    // 20:00:00.
    At(14);
    TapWidget(shop.FreeCoinButton->GetObject());
    EXPECT_EQ(Coins(), 120);  // at once; the coins that fly show it
    EXPECT_EQ(settings.GetString("canPickFreeCoinTime"), "2026-01-01-20-00-00");
    EXPECT_EQ(settings.GetInt(CoinsManager::LOCALKEY_COINS), 120);
    // The frames of the tap have already eaten into the six hours, and part seconds are dropped.
    EXPECT_EQ(shop.freeCoinButtonText->text, "5:59:59");
    Seconds(0.4);
    EXPECT_EQ(FlyingCoinsFrom(shop.FreeCoinButton->GetTransform()), 4);
    EXPECT_FALSE(shop.FreeCoinButton->interactable);
    TapWidget(shop.FreeCoinButton->GetObject());  // not yet: nothing
    Seconds(3);
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(shop.goldText->text, "120");

    At(19 + 59.0 / 60 + 59.0 / 3600);  // 19:59:59
    // One frame past 19:59:59 less than a second is left, which the label cuts to 0:0:0. A label
    // of zeros does not yet mean the gift is due, so the button stays off.
    Frames(1);
    EXPECT_EQ(shop.freeCoinButtonText->text, "0:0:0");
    EXPECT_FALSE(shop.FreeCoinButton->interactable);
    At(20 + 1.0 / 3600);  // 20:00:01
    Frames(1);
    EXPECT_EQ(shop.freeCoinButtonText->text, "GET");
    EXPECT_TRUE(shop.FreeCoinButton->interactable);
    // A language switch lays the term out again, not a countdown.
    engine::Localization::Shared().SetLanguage("Spanish");
    EXPECT_EQ(shop.freeCoinButtonText->text, *engine::Localization::Shared().Translate("GET"));
    // The localization object is shared by the whole process, so English is restored for the tests
    // that follow.
    engine::Localization::Shared().SetLanguage("English");
}

TEST_F(ShopTest, AClockMovedForwardMakesTheGiftDueEarly) {
    At(9);
    ShopPanel& shop = OpenShop();
    TapWidget(shop.FreeCoinButton->GetObject());  // at 9:00:00.6
    Seconds(3);
    // Slightly more than three of the six hours' seconds have gone, and the fields carry no
    // leading zeros.
    EXPECT_EQ(shop.freeCoinButtonText->text, "5:59:56");
    // The gift is due at 15:00, so 16:00 on the wall clock is enough although only seconds were
    // played. The second gift makes 100 + 20 + 20 = 140.
    At(16);  // the player sets the phone's clock on
    Frames(1);
    EXPECT_TRUE(shop.FreeCoinButton->interactable);
    TapWidget(shop.FreeCoinButton->GetObject());
    EXPECT_EQ(Coins(), 140);
}

TEST_F(ShopTest, TenVideosADayThenACountdownToMidnightAndTenMoreTheNextDay) {
    At(22.5);
    ShopPanel& shop = OpenShop();
    for (int watched = 1; watched <= 10; ++watched) {
        WatchVideoFrom(shop.ADSCoin->GetObject());
        EXPECT_EQ(Coins(), 100 + 10 * watched);
        EXPECT_EQ(settings.GetInt("TodayCanPickCoinsCount"), 10 - watched);
        // After the tenth video the counter's object is hidden in favour of the countdown, so its
        // text is checked only up to the ninth.
        if (watched < 10) {
            EXPECT_EQ(shop.adsCanWatchCount->text, std::to_string(10 - watched));
        }
        Seconds(0.1);
    }
    EXPECT_EQ(ads->shows.size(), 10u);
    // The tracked event carries the running count, so the tenth video is matched exactly once.
    EXPECT_EQ(Tracked("ad_rewarded count=10 network=scripted reward=WatchAdToAddCoins"), 1);
    EXPECT_FALSE(shop.ADSCoin->interactable);
    EXPECT_FALSE(shop.adsShowGO->ActiveSelf());
    ASSERT_TRUE(shop.timeText->GetObject().ActiveSelf());
    EXPECT_EQ(shop.timeText->text, "1:29:57");  // at 22:30:02.3 (ten videos watched), to midnight
    WatchVideoFrom(shop.ADSCoin->GetObject());  // disabled: no eleventh
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(ads->shows.size(), 10u);
    Seconds(2.5);  // every flight has landed: the coins were credited already
    EXPECT_EQ(Coins(), 200);
    CloseShop(shop);

    // Hour 32 is 08:00 on 2 January; the changed date is what renews the ten videos.
    At(24 + 8);  // the next morning
    ShopPanel& again = OpenShop();
    EXPECT_TRUE(again.ADSCoin->interactable);
    EXPECT_EQ(again.adsCanWatchCount->text, "10");
    EXPECT_FALSE(again.timeText->GetObject().ActiveSelf());
}

TEST_F(ShopTest, TheCountKeptOpenPastMidnightRenewsOnlyOnTheNextOpening) {
    settings.SetInt("TodayCanPickCoinsCount", 3);
    // The stored day must be today's, or the opening would treat the 3 as left over from another
    // day and replace it with 10.
    settings.SetString("lastLoginDay", ShopPanelModel::TodayText());
    At(23 + 59.0 / 60);
    ShopPanel& shop = OpenShop();
    EXPECT_EQ(shop.adsCanWatchCount->text, "3");
    // Half past midnight on the next day, with the panel still open: the day is compared on
    // opening, not while the panel runs, so the 3 stays.
    At(24 + 0.5);
    Seconds(1);
    EXPECT_EQ(shop.adsCanWatchCount->text, "3");
    CloseShop(shop);
    ShopPanel& again = OpenShop();
    EXPECT_EQ(again.adsCanWatchCount->text, "10");
}

TEST_F(ShopTest, AVideoThatIsNotReadyGivesNothingAndSaysSo) {
    ShopPanel& shop = OpenShop();
    // No video was filled, so the tap must leave the balance, the day's count and the button's
    // children as they were, and raise one toast.
    TapWidget(shop.ADSCoin->GetObject());
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(settings.GetInt("TodayCanPickCoinsCount"), 10);
    EXPECT_EQ(FlyingCoinsFrom(shop.ADSCoin->GetTransform()), 0);
    Seconds(0.5);
    EXPECT_EQ(Popups().toastManager->toasts.size(), 1u);
}

// The light round the gift: one of its two pictures at a time, switched
// every half second; a state set afresh shows at once.
TEST_F(ShopTest, TheGiftsLightBlinks) {
    ShopPanel& shop = OpenShop();
    SpinLight* light = shop.GetObject().GetComponentInChildren<SpinLight>();
    ASSERT_TRUE(light && light->open && light->close);
    // The starting picture is not assumed; the checks only need the two to differ and to swap
    // after half a second.
    const bool lit = light->open->Enabled();
    EXPECT_NE(light->close->Enabled(), lit);
    Seconds(0.5);
    EXPECT_NE(light->open->Enabled(), lit);
    EXPECT_NE(light->close->Enabled(), light->open->Enabled());
    light->lightState = SpinLight::LightState::close;
    // Setting the field is followed by ShowMedal, which puts the state on the pictures without
    // waiting for the next blink. ChangeLight then flips it from close to open.
    light->ShowMedal();
    EXPECT_FALSE(light->open->Enabled());
    EXPECT_TRUE(light->close->Enabled());
    light->ChangeLight();
    EXPECT_TRUE(light->open->Enabled());
    EXPECT_FALSE(light->close->Enabled());
}

TEST_F(ShopTest, StoredMomentsReadBackAndABrokenOneMakesTheGiftDue) {
    const LocalDateTime moment = *LocalDateTime::FromFields(2026, 3, 9, 7, 5, 3);
    EXPECT_EQ(ShopPanelModel::DataTimeToString(moment), "2026-03-09-07-05-03");
    EXPECT_EQ(ShopPanelModel::StringToDataTime("2026-03-09-07-05-03").unixTime, moment.unixTime);
    // A broken text reads as a negative time, before 1970. The last one has the right shape but a
    // month of 13, so the fields' ranges are checked as well as their number.
    for (const char* broken : {"null", "", "2026-03-09", "yesterday", "2026-13-09-07-05-03"})
        EXPECT_LT(ShopPanelModel::StringToDataTime(broken).unixTime, 0) << broken;
    // Stored before the shop opens, as the panel reads it then. A time before 1970 is earlier than
    // the game's clock, so the gift counts as due and the player is not locked out.
    settings.SetString("canPickFreeCoinTime", "garbage");
    ShopPanel& shop = OpenShop();
    EXPECT_TRUE(shop.FreeCoinButton->interactable);
}

}  // namespace
}  // namespace game::testing
