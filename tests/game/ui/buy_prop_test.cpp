/*
 * Drives the booster purchase popup from the tap that opens it to the coins spent, the uses added
 * and the popup gone. Most tests enter through OpenTipOffer, while the others call ShowBuyProp
 * directly to choose the booster or to open it under unusual conditions. A purchase costs 90 coins
 * and adds three uses. Offer() turns null as soon as the popup starts to close, but its closing
 * still takes time, so some tests look once right after the tap and again 0.3 s later.
 */
#include <gtest/gtest.h>

#include "engine/i18n/localization.h"
#include "engine/log/log_capture.h"
#include "tests/game/ui/booster_fixture.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {
namespace {

class BuyPropTest : public BoosterFixture {
protected:
    // The language is shared by the whole process, and a test that stops early in Japanese would
    // leave it so for the next one.
    void TearDown() override {
        engine::Localization::Shared().SetLanguage("English");
        BoosterFixture::TearDown();
    }
    // The tip booster used up, the purchase opened from its button.
    void OpenTipOffer(int coins) {
        Begin(4);
        // With none left, the button offers a purchase; with one in hand, the tap would use it.
        Counts().autoTipCount = 0;
        Coins().AddCoins(coins);
        TapTip();
        // ASSERT_NE returns from the function it stands in without a value, so this helper has to
        // stay void.
        ASSERT_NE(Offer(), nullptr);
        Seconds(0.3);  // fully shown
    }
};

TEST_F(BuyPropTest, BuyingWithExactlyNinetyCoinsLeavesNoneAndAddsThree) {
    OpenTipOffer(90);
    EXPECT_EQ(Offer()->coinsText->text, "90");
    TapWidget(Offer()->buyButton->GetObject());
    EXPECT_EQ(Coins().currentCoins, 0);
    EXPECT_EQ(settings.GetInt("LOCALKEY_COINS"), 0);
    // Spending lowers currentCoins only; totalCoins keeps the 90 that were earned.
    EXPECT_EQ(Coins().totalCoins, 90);
    EXPECT_EQ(Counts().autoTipCount, 3);
    EXPECT_EQ(Bar().tipFreeCount->text, "3");
    EXPECT_EQ(Tracked("prop_buy_tip"), 1);
    EXPECT_FALSE(OpenPopup("Shop"));
    EXPECT_EQ(Offer(), nullptr);  // closing at once
    EXPECT_EQ(Tray().Count(), 0);  // buying does not use it
    Seconds(0.3);
    EXPECT_TRUE(Popups().currentPopList.empty());
    EXPECT_EQ(world->engine.GetScene().Find("PopCanvas/BuyProp"), nullptr);
}

// One coin below the price: nothing is taken or added, and the shop replaces the offer.
TEST_F(BuyPropTest, EightyNineCoinsOpenTheShopAndCloseThePurchase) {
    OpenTipOffer(89);
    TapWidget(Offer()->buyButton->GetObject());
    EXPECT_TRUE(OpenPopup("Shop"));
    EXPECT_EQ(Coins().currentCoins, 89);
    EXPECT_EQ(Counts().autoTipCount, 0);
    EXPECT_EQ(Tracked("prop_buy"), 0);
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(BuyPropTest, EachBoosterIsSoldUnderItsOwnTranslatedNames) {
    Begin(4);
    Coins().AddCoins(1000);
    struct Case {
        BuyProp::BuyHintType type;
        const char *title, *message, *japaneseTitle, *event;
        // Points at the counter this purchase must raise, so one loop body can check a different
        // field for each booster.
        int UserData::*count;
    } cases[] = {
        {BuyProp::BuyHintType::tip, "Hint", "Automatic elimination", "ヒント", "prop_buy_tip", &UserData::autoTipCount},
        {BuyProp::BuyHintType::freeze, "Freeze Time", "Freeze for 10 seconds", "時間停止", "prop_buy_freeze",
         &UserData::freezeCount},
        {BuyProp::BuyHintType::recall, "Recall", "Recall objects in the boxes", "戻す", "prop_buy_recall",
         &UserData::recallCount},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        engine::Localization::Shared().SetLanguage("English");
        Popups().ShowBuyProp(c.type);
        BuyProp& offer = *Offer();
        EXPECT_EQ(offer.headText->text, c.title);
        EXPECT_EQ(offer.messageText->text, c.message);
        EXPECT_EQ(offer.itemIcon->sprite, c.type == BuyProp::BuyHintType::tip      ? offer.tipSprite
                                          : c.type == BuyProp::BuyHintType::freeze ? offer.freezeSprite
                                                                                   : offer.recallSprite);
        // The popup is filled in several times before a single tap. The tap must still add three
        // uses and track one event, so filling it again must not attach the buy action again,
        // which would give 6 or more.
        offer.InitTheAttritube(c.type);  // again, in Japanese
        engine::Localization::Shared().SetLanguage("Japanese");
        offer.InitTheAttritube(c.type);
        EXPECT_EQ(offer.headText->text.find(c.japaneseTitle) != std::string::npos, true) << offer.headText->text;
        int before = Counts().*c.count;
        TapWidget(offer.buyButton->GetObject());
        EXPECT_EQ(Counts().*c.count, before + 3);
        EXPECT_EQ(Tracked(c.event), 1);
        Seconds(0.3);
    }
    // Three purchases at 90 leave 730 of the 1000 coins.
    EXPECT_EQ(Coins().currentCoins, 1000 - 3 * 90);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "对应的翻译"));  // every text has its translation
}

TEST_F(BuyPropTest, TheClockStandsStillWhileThePurchaseIsOpenAndTheCloseButtonCloses) {
    OpenTipOffer(0);
    int left = Timer().leftTime;
    Seconds(3);
    EXPECT_EQ(Timer().leftTime, left);
    // Touches meant for the board land on the popup.
    std::size_t board = Board().allChess.size();
    Tap(*Board().allChess.front());
    EXPECT_EQ(Board().allChess.size(), board);
    TapWidget(Offer()->closeButton->GetObject());
    EXPECT_EQ(Offer(), nullptr);
    // The time left is a whole number, so the wait has to cover the closing and at least one full
    // second of the running clock.
    Seconds(2.1);
    EXPECT_LT(Timer().leftTime, left);
    EXPECT_EQ(Counts().autoTipCount, 0);
}

// With a time scale of 0 the scaled game time does not move, so the popup reaches full size only
// if its opening runs on unscaled time.
TEST_F(BuyPropTest, APopupOpensWhileTheGameTimeIsStopped) {
    OpenTipOffer(0);
    Popups().CloseBuyProp();
    // The first offer has to finish closing while time still runs, so that the one found later is
    // the new one.
    Seconds(0.3);
    world->engine.Time().SetTimeScale(0);  // as under an interstitial
    Popups().ShowBuyProp(BuyProp::BuyHintType::freeze);
    Seconds(0.3);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_FLOAT_EQ(Offer()->GetTransform().LocalScale().x, 1);
    world->engine.Time().SetTimeScale(1);
}

TEST_F(BuyPropTest, AMissingTemplateSaysSoAndOpensNothing) {
    Begin(4);
    // Takes away the template the popup is made from; the failure must be logged and leave no
    // half-open popup behind.
    Popups().buyProp = nullptr;
    engine::LogCapture log;
    Popups().ShowBuyProp(BuyProp::BuyHintType::tip);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没找到预置体"));
    Popups().CloseBuyProp();  // nothing open: no effect
}

}  // namespace
}  // namespace game::testing
