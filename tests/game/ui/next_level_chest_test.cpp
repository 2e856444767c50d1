// A ready chest opened and claimed on the next-level screen itself.
#include "game/data/coins_manager.h"
#include "game/ui/open_treasure_in_game.h"
#include "tests/game/ui/next_level_fixture.h"

namespace game::testing {
namespace {

using NextLevelChestTest = NextLevelFixture;

TEST_F(NextLevelChestTest, AClaimedRedChestStopsShakingAndTheBarsMoveToTheirNewValues) {
    Launch(6);  // the first red chest is ready since level 5
    GameUserData::instance().data.starCount = 120;
    NextLevel_New* screen = ShowSecond(0.3f);
    ASSERT_TRUE(screen);
    Seconds(1.3);
    EXPECT_FLOAT_EQ(screen->redProgress->fillAmount, 1.0f);
    EXPECT_TRUE(screen->redLightEffect->GetObject().ActiveSelf());

    TapWidget(screen->redButton->GetObject());
    Seconds(0.5);
    engine::SceneObject* popup = OpenPopup("OpenTreasureInGame");
    ASSERT_TRUE(popup);
    auto& inGame = *popup->GetComponent<OpenTreasureInGame>();
    ASSERT_TRUE(inGame.redReward);
    TreasureReward& chest = *inGame.redReward;
    const int gold = chest.gold;
    const int coins = CoinsManager::Instance().currentCoins;
    const int tips = GameUserData::instance().data.autoTipCount;
    const int freezes = GameUserData::instance().data.freezeCount;
    TapWidget(chest.openButton->GetObject());
    EXPECT_EQ(GameUserData::instance().data.autoTipCount, tips + chest.idea);
    EXPECT_EQ(GameUserData::instance().data.freezeCount, freezes + chest.freeze);
    Seconds(3.5);  // the chest shrinks away and the popup closes itself
    EXPECT_FALSE(OpenPopup("OpenTreasureInGame"));
    EXPECT_EQ(CoinsManager::Instance().currentCoins, coins + gold);

    // Not ready any more: the light is off, the chest at rest, the press inert.
    EXPECT_FALSE(screen->redLightEffect->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(TurnOf(screen->redButton->GetTransform()), 0.0f);
    EXPECT_EQ(settings.GetInt("CanPick-Star-Last", -1), 120);
    EXPECT_EQ(screen->redProgressText->text, "6/10");
    Seconds(1.3);
    EXPECT_FLOAT_EQ(screen->redProgress->fillAmount, 0.2f);  // (6 mod 5) / 5, from 0
    EXPECT_FLOAT_EQ(screen->purpleProgress->fillAmount, 120.0f / 500.0f);
    TapWidget(screen->redButton->GetObject());
    Seconds(0.3);
    EXPECT_FALSE(OpenPopup("OpenTreasureInGame"));
}

}  // namespace
}  // namespace game::testing
