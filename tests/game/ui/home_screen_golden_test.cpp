// The home screen as a player sees it, drawn by the real renderer.
#include "game/data/coins_manager.h"
#include "tests/game/ui/game_drawing.h"
#include "tests/game/ui/home_fixture.h"

namespace game::testing {
namespace {

using HomeScreenGolden = DrawnOnEveryShape<HomeFixture>;

// Level 7 of a player with coins and a part-filled piggy bank: the level
// chest two levels short, the star chest ready and breathing after its fly-in.
TEST_P(HomeScreenGolden, StarChestReady) {
    settings.SetInt("CanPick-Level", 10);
    settings.SetInt(CoinsManager::LOCALKEY_COINS, 1250);
    settings.SetInt(CoinsManager::LOCALKEY_PIGGYBANK_COINS, 320);
    SaveStars(560);
    ASSERT_TRUE(LaunchDrawn(7));
    Seconds(2.5);
    EXPECT_TRUE(LooksLike("home_screen"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeScreenGolden, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace game::testing
