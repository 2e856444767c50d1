// The new-models popup as a player sees it, drawn by the real renderer.
#include "tests/game/scene/game_fixture.h"
#include "tests/game/ui/game_drawing.h"

namespace game::testing {
namespace {

using MedalModelsGolden = Drawn<GameFixture>;

// The first group after the starting models, on their pedestals over the
// level just won: the real item models at their resting rotation, turned a
// little, and the level's board not showing through the stage.
TEST_F(MedalModelsGolden, FirstGroup) {
    ASSERT_TRUE(LaunchDrawn(4));
    StartLevel();
    Settle();
    Popups().ShowMedalModels(GameUserData::instance().NextUnlockChess());
    Seconds(0.6);
    EXPECT_TRUE(LooksLike("medal_models_popup"));
}

}  // namespace
}  // namespace game::testing
