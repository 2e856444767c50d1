// The level screen as a player sees it mid-level, drawn by the real renderer.
#include "engine/render/screen.h"
#include "tests/engine/gfx/golden.h"
#include "tests/game/ui/game_drawing.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

using LevelScreenGolden = HudFixture;

// Level 5 with two pairs gone, the second at a combo: the header with the
// clock and the star counter, the title, the tray, the booster bar and stars
// in flight.
TEST_F(LevelScreenGolden, MidLevel) {
    engine::Screen::SetSize(540, 960);
    Launch(5);
    GameDrawing drawing(*world);
    ASSERT_TRUE(drawing.renderer()) << "no GL renderer: " << drawing.error();
    StartLevel();
    Settle();
    ClearWithStars(0, 1);
    Seconds(1.5);
    ClearWithStars(1, 3);
    Seconds(0.4);
    Frames(1);
    EXPECT_TRUE(engine::render_test::MatchesGolden(drawing.renderer()->ReadPixels(), "level_screen_mid_level", 2,
                                                   "tests/game/ui/goldens"));
}

}  // namespace
}  // namespace game::testing
