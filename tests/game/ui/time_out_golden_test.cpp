// The time-out popup as a player sees it, drawn by the real renderer.
#include "game/data/coins_manager.h"
#include "game/util/common_util.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/game/ui/game_drawing.h"

namespace game::testing {
namespace {

using TimeOutGolden = DrawnOnEveryShape<GameFixture>;

// A later time-out of the day on level 4: the coin continue, the extra video
// button, the close button faded in, over the dimmed level.
TEST_P(TimeOutGolden, CoinContinue) {
    ASSERT_TRUE(LaunchDrawn(4));
    StartLevel();
    Settle();
    CommonUtil::NoteCurrentDatetime("TimeOutDailyKey");
    Play().OnGameTimeOut();
    Seconds(3.2);
    EXPECT_TRUE(LooksLike("time_out_popup"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TimeOutGolden, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace game::testing
