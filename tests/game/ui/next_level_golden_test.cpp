// The second next-level screen after level 5, drawn by the real renderer.
#include "game/data/coins_manager.h"
#include "tests/game/ui/game_drawing.h"
#include "tests/game/ui/next_level_fixture.h"

namespace game::testing {
namespace {

using NextLevelGolden = DrawnOnEveryShape<NextLevelFixture>;

// Level 5 just cleared with 56 s to spare on a 150 s level: the unlock bar
// at 45 %, the coins, "You exceed 62% of players!", the red chest at 6/10
// (the first one already opened) and the star chest at 320/500.
TEST_P(NextLevelGolden, AfterLevelFive) {
    settings.SetInt("CanPick-Level", 10);
    settings.SetFloat("lastValues", 0.3f);
    ASSERT_TRUE(LaunchDrawn(6));
    // Over the level screen, as after a win.
    StartLevel();
    Settle();
    Manager().currentLevelID = 5;
    GameUserData::instance().data.starCount = 320;
    CoinsManager::Instance().currentCoins = 1250;
    auto& rows = LevelDataManager::Instance().models;
    rows[4].time = 150;
    rows[5].amount = 40;
    GamePlayUI::leaveTime = 56;
    ASSERT_TRUE(ShowSecond(0.45f));
    Seconds(1.5);
    EXPECT_TRUE(LooksLike("next_level_after_level_five"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, NextLevelGolden, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace game::testing
