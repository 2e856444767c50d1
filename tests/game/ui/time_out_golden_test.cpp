// The time-out popup as a player sees it, drawn by the real renderer.
#include "engine/render/screen.h"
#include "game/data/coins_manager.h"
#include "game/util/common_util.h"
#include "tests/engine/gfx/golden.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/ui/game_drawing.h"

namespace game::testing {
namespace {

class TimeOutGolden : public GameFixture {};

// A later time-out of the day on level 4: the coin continue, the extra video
// button, the close button faded in, over the dimmed level.
TEST_F(TimeOutGolden, CoinContinue) {
    engine::Screen::SetSize(540, 960);
    Launch(4);
    GameDrawing drawing(*world);
    ASSERT_TRUE(drawing.renderer()) << "no GL renderer: " << drawing.error();
    StartLevel();
    Settle();
    CommonUtil::NoteCurrentDatetime("TimeOutDailyKey");
    Play().OnGameTimeOut();
    Seconds(3.2);
    world->driver.RunFrames(1);
    EXPECT_TRUE(engine::render_test::MatchesGolden(drawing.renderer()->ReadPixels(), "time_out_popup", 2,
                                                   "tests/game/ui/goldens"));
}

}  // namespace
}  // namespace game::testing
