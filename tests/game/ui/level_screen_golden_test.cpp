// The level screen as a player sees it mid-level, drawn by the real renderer.
#include "tests/game/ui/game_drawing.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

using LevelScreenGolden = DrawnOnEveryShape<HudFixture>;

// Level 5 with two pairs gone, the second at a combo: the header with the
// clock and the star counter, the title, the tray, the booster bar and stars
// in flight.
TEST_P(LevelScreenGolden, MidLevel) {
    ASSERT_TRUE(LaunchDrawn(5));
    StartLevel();
    Settle();
    ClearWithStars(0, 1);
    Seconds(1.5);
    ClearWithStars(1, 3);
    Seconds(0.4);
    EXPECT_TRUE(LooksLike("level_screen_mid_level"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelScreenGolden, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace game::testing
