/*
 * Plays the chests through their popups and checks when a reward is paid, when the next threshold
 * is set and what survives a restart. On the home screen the first press opens the lid and the
 * second claims; on the next-level screen the chest opens by itself, so one press is enough. A
 * claim pays the wallet and moves the threshold on within the same press, while opening alone
 * changes neither. The red chest goes by level in steps of 5, the purple one by stars in steps of
 * 500. Tests take a Wallet before the claim and compare it with one taken after.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/random/random.h"
#include "engine/ui/canvas_group.h"
#include "game/art/game_sprites.h"
#include "game/data/coins_manager.h"
#include "game/ui/home_ui.h"
#include "game/ui/next_level_new.h"
#include "game/ui/open_treasure_in_game.h"
#include "game/ui/treasure_reward.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

// What a claim credits, read off the profile and the coin counter.
struct Wallet {
    int tips = 0, freezes = 0, coins = 0;
    // Copies the numbers, so a Wallet taken before a claim keeps the old amounts.
    static Wallet Now() {
        const UserData& data = GameUserData::instance().data;
        return {data.autoTipCount, data.freezeCount, CoinsManager::Instance().currentCoins};
    }
};

// The chest popups opened the players' way: from the home screen's chest
// buttons and from the next-level screen.
class ChestsTest : public GameFixture {
protected:
    HomeUI& Home() { return HomeUI::Instance(); }

    // The home chest popup after a press on a ready chest button.
    TreasureReward& OpenFromHome(bool purple) {
        // Calls the click handlers directly, so no tap has to reach the home button; the presses
        // on the popup itself are real taps.
        if (purple)
            Home().OnPurpleTreasureClick();
        else
            Home().OnRedTreasureClick();
        Seconds(0.3);
        engine::SceneObject* popup = OpenPopup("TreasureReward");
        // ASSERT_TRUE cannot be used in a function that returns a value, hence EXPECT_TRUE.
        EXPECT_TRUE(popup);
        return *popup->GetComponent<TreasureReward>();
    }
    // The same button opens and claims; what a press does depends on how far the chest has got.
    void Press(TreasureReward& chest) { TapWidget(chest.openButton->GetObject()); }
    void OpenAndClaim(bool purple) {
        TreasureReward& chest = OpenFromHome(purple);
        Press(chest);
        // Lets the opening play before the press that claims.
        Seconds(0.5);
        Press(chest);
        Seconds(0.3);
    }
    static bool SameSprite(const engine::Image& image, const char* name) {
        return image.sprite == art::GameSprites::Get(name);
    }
};

// A seed whose first chest draw is exactly this much gold.
std::uint64_t SeedDrawing(int gold) {
    // Tries seeds from 1 upwards and repeats the chest's own first draw with the same bounds. The
    // gold must lie between kLeastGold and kMostGold, as the search has no other end. It also
    // relies on the chest drawing its gold before anything else.
    for (std::uint64_t seed = 1;; ++seed)
        if (engine::Random(seed).IntRangeInclusive(TreasureReward::kLeastGold, TreasureReward::kMostGold) == gold)
            return seed;
}

TEST_F(ChestsTest, TheGoldDecidesTheBoostersAndWhichIconsShow) {
    Launch(7);
    struct Case {
        int gold, idea, freeze;
        bool ideaShown, freezeShown;
    } cases[] = {{12, 1, 1, true, true}, {13, 2, 0, true, false}, {14, 0, 2, false, true}, {29, 0, 2, false, true}};
    for (const Case& c : cases) {
        // The gold is drawn while the popup opens, so the seed has to be set before that.
        engine::SeedGameRandom(SeedDrawing(c.gold));
        TreasureReward& chest = OpenFromHome(false);
        // Checks that the seed gave the wanted gold, since the expected boosters mean nothing for
        // another amount. In these cases the boosters add up to two: 12 gives one of each, 13 two
        // ideas, 14 and 29 two freezes.
        ASSERT_EQ(chest.gold, c.gold);
        EXPECT_EQ(chest.idea, c.idea) << c.gold;
        EXPECT_EQ(chest.freeze, c.freeze) << c.gold;
        EXPECT_EQ(chest.ideaTransform->GetObject().ActiveSelf(), c.ideaShown) << c.gold;
        EXPECT_EQ(chest.freezeTransform->GetObject().ActiveSelf(), c.freezeShown) << c.gold;
        EXPECT_EQ(chest.goldCountText->text, "+" + std::to_string(c.gold));
        if (c.ideaShown) {
            EXPECT_EQ(chest.ideaCountText->text, "+" + std::to_string(c.idea));
        }
        if (c.freezeShown) {
            EXPECT_EQ(chest.freezeText->text, "+" + std::to_string(c.freeze));
        }
        // Hidden until the lid opens, and whichever show sit around the middle.
        EXPECT_EQ(chest.goldTramsform->LocalScale(), engine::Vec3::Zero());
        // The x positions of the icons that show must add up to zero; a hidden icon is left out,
        // whatever position it still has.
        float middle = chest.goldTramsform->LocalPosition().x;
        if (c.ideaShown) middle += chest.ideaTransform->LocalPosition().x;
        if (c.freezeShown) middle += chest.freezeTransform->LocalPosition().x;
        EXPECT_NEAR(middle, 0, 1e-3f) << c.gold;
        // Closed without a claim, so the same red chest is still ready for the next case.
        Popups().CloseReward();
        Seconds(0.3);
    }
}

TEST_F(ChestsTest, TheFirstPressOpensTheRedChestAndOnlyTheSecondClaimsIt) {
    Launch(7);
    ASSERT_TRUE(Home().CanPickLevelTreasure());
    const Wallet before = Wallet::Now();
    TreasureReward& chest = OpenFromHome(false);
    EXPECT_FALSE(chest.isPurple);
    EXPECT_TRUE(SameSprite(*chest.treasureImage, "chest_closed"));

    Press(chest);
    Seconds(0.6);
    engine::Transform& image = chest.treasureImage->GetTransform();
    EXPECT_TRUE(SameSprite(*chest.treasureImage, "chest_open"));
    EXPECT_EQ(image.LocalPosition(), (engine::Vec3{0, -103, 0}));
    EXPECT_EQ(image.LocalScale(), engine::Vec3::One());
    EXPECT_EQ(chest.goldTramsform->LocalScale(), engine::Vec3::One());
    EXPECT_EQ(chest.openButton->GetObject().GetComponentInChildren<engine::Text>()->text, "<size=110>Claim</size>");
    // Opening the lid neither moves the threshold nor pays anything.
    EXPECT_EQ(Home().canPickLevel, 5);
    EXPECT_EQ(Wallet::Now().coins, before.coins);
    EXPECT_EQ(Wallet::Now().tips, before.tips);

    Press(chest);
    // The button is dead from the claim on, so a quick third press cannot claim again while the
    // popup closes.
    EXPECT_FALSE(chest.openButton->interactable);
    // Checked with no time passed, so the threshold and the payment must come from the press
    // itself and not from an animation that could be cut short. At level 7 the threshold of 5 was
    // reached, but 10 is not.
    EXPECT_EQ(Home().canPickLevel, 10);
    EXPECT_EQ(settings.GetInt("CanPick-Level"), 10);
    EXPECT_FALSE(Home().CanPickLevelTreasure());
    const Wallet after = Wallet::Now();
    EXPECT_EQ(after.tips, before.tips + chest.idea);
    EXPECT_EQ(after.freezes, before.freezes + chest.freeze);
    // Paid with the claim; the coins that fly in only show them.
    EXPECT_EQ(after.coins, before.coins + chest.gold);
    Seconds(0.3);
    EXPECT_FALSE(OpenPopup("TreasureReward"));
    // Leaves time for the coins to land; if the flight credited them too, the gold would be
    // counted twice.
    Seconds(1.8);
    EXPECT_EQ(Wallet::Now().coins, before.coins + chest.gold);
}

TEST_F(ChestsTest, ThePurpleClaimDropsTheStarsAboveItsThreshold) {
    // Level 2 lies below the first red threshold of 5, so only the purple chest can be ready here.
    Launch(2);
    GameUserData::instance().data.starCount = 537;
    TreasureReward& chest = OpenFromHome(true);
    EXPECT_TRUE(chest.isPurple);
    EXPECT_TRUE(SameSprite(*chest.treasureImage, "chest_purple_closed"));
    Press(chest);
    Seconds(0.6);
    EXPECT_TRUE(SameSprite(*chest.treasureImage, "chest_purple_open"));
    EXPECT_EQ(GameUserData::instance().data.starCount, 537);
    Press(chest);
    // The claim brings the count down to the threshold just reached: 537 becomes 500 and the 37
    // above it are lost. The next chest then needs 1000.
    EXPECT_EQ(GameUserData::instance().data.starCount, 500);
    EXPECT_EQ(Home().canPickStar, 1000);
    EXPECT_EQ(settings.GetInt("CanPick-Star"), 1000);
    EXPECT_EQ(Home().canPickLevel, 5);  // the red chest is untouched

    // Ends the app by destroying its world, then starts it again on the same saved settings.
    // References into the old world, such as chest, must not be used after this.
    world.reset();
    Launch(2);
    EXPECT_EQ(GameUserData::instance().data.starCount, 500);  // saved with the claim
    EXPECT_FALSE(Home().CanPickStarTreasure());
}

// Level 12 has passed both 5 and 10. The first claim moves the threshold from 5 to 10, which is
// still reached, and the second moves it to 15, which is not.
TEST_F(ChestsTest, EveryPassedThresholdGivesItsOwnChest) {
    Launch(12);
    OpenAndClaim(false);
    EXPECT_EQ(Home().canPickLevel, 10);
    EXPECT_TRUE(Home().CanPickLevelTreasure());
    OpenAndClaim(false);
    EXPECT_EQ(Home().canPickLevel, 15);
    EXPECT_FALSE(Home().CanPickLevelTreasure());
    // A press on a chest that is not ready must open nothing.
    Home().OnRedTreasureClick();
    Seconds(0.3);
    EXPECT_FALSE(OpenPopup("TreasureReward"));
}

TEST_F(ChestsTest, AChestOpenedButNotClaimedWhenTheAppEndsStaysReady) {
    Launch(7);
    const Wallet before = Wallet::Now();
    TreasureReward& chest = OpenFromHome(false);
    Press(chest);
    Seconds(0.6);
    ASSERT_TRUE(SameSprite(*chest.treasureImage, "chest_open"));

    world.reset();
    Launch(7);
    EXPECT_TRUE(Home().CanPickLevelTreasure());
    EXPECT_EQ(Home().canPickLevel, 5);
    // The restart drops the opened chest with its drawn reward: nothing was paid, so the chest can
    // be opened again without paying twice.
    const Wallet after = Wallet::Now();
    EXPECT_EQ(after.tips, before.tips);
    EXPECT_EQ(after.freezes, before.freezes);
    EXPECT_EQ(after.coins, before.coins);
}

// The next-level screen after a won level, with the red chest ready on it.
class ChestOnNextLevelTest : public ChestsTest {
protected:
    // Level 7 is above the red threshold of 5, so the screen comes up with that chest ready.
    NextLevel_New& OpenNextLevel() {
        Launch(7);
        StartLevel();
        Popups().ShowLevelNext(0.2f);
        Seconds(0.3);
        engine::SceneObject* screen = OpenPopup("NextLevel_new");
        EXPECT_TRUE(screen);
        return *screen->GetComponent<NextLevel_New>();
    }
    float Alpha(engine::SceneObject& popup) { return popup.GetComponent<engine::CanvasGroup>()->alpha; }
};

TEST_F(ChestOnNextLevelTest, OnePressClaimsAndThePopupClosesItselfAfterwards) {
    NextLevel_New& screen = OpenNextLevel();
    const Wallet before = Wallet::Now();
    TapWidget(screen.redButton->GetObject());
    Seconds(0.6);
    engine::SceneObject* popup = OpenPopup("OpenTreasureInGame");
    ASSERT_TRUE(popup);
    auto& inGame = *popup->GetComponent<OpenTreasureInGame>();
    // The popup can hold both chests; the purple one is not ready and has been removed.
    EXPECT_FALSE(inGame.purpleReward);  // only the red chest is kept
    ASSERT_TRUE(inGame.redReward);
    TreasureReward& chest = *inGame.redReward;
    EXPECT_TRUE(chest.isAutoOpen);
    EXPECT_TRUE(SameSprite(*chest.treasureImage, "chest_open"));
    EXPECT_TRUE(chest.openButton->GetObject().ActiveSelf());
    // The chest has opened itself, but that does not count as a claim: the threshold stays at 5
    // until the press below.
    EXPECT_EQ(Home().canPickLevel, 5);

    TapWidget(chest.openButton->GetObject());
    EXPECT_EQ(Home().canPickLevel, 10);
    const Wallet after = Wallet::Now();
    EXPECT_EQ(after.tips, before.tips + chest.idea);
    EXPECT_EQ(after.freezes, before.freezes + chest.freeze);
    EXPECT_EQ(after.coins, before.coins + chest.gold);  // paid with the claim

    // 2 s, the chest shrinks for 0.3 s, and 0.3 s later the popup fades out.
    Seconds(2.5);
    EXPECT_EQ(Wallet::Now().coins, before.coins + chest.gold);
    EXPECT_FALSE(inGame.redReward);
    EXPECT_EQ(Alpha(*popup), 1.0f);
    // Counted from the claim, the chest is gone at 2.3 s and the fade starts at 2.6 s. The checks
    // fall at 2.5 s, still opaque, at 2.7 s, partly faded, and at 3.0 s, closed.
    Seconds(0.2);
    ASSERT_TRUE(OpenPopup("OpenTreasureInGame"));
    EXPECT_LT(Alpha(*popup), 1.0f);
    Seconds(0.3);
    EXPECT_FALSE(OpenPopup("OpenTreasureInGame"));
    // The screen below has its chest bar back without the ready chest.
    EXPECT_EQ(settings.GetInt("CanPick-Level"), 10);
    EXPECT_TRUE(OpenPopup("NextLevel_new"));
}

}  // namespace
}  // namespace game::testing
