// The play area's 3D picture is drawn only in frames where it changes: a
// board at rest is shown from the kept picture under a live HUD.
#include "engine/input/pointer_input.h"
#include "engine/physics/physics_world.h"
#include "tests/game/ui/game_drawing.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

using PlayPicture = Drawn<HudFixture>;
using Kind = engine::PointerEvent::Kind;

TEST_F(PlayPicture, ASettledBoardDrawsNoThreeDPassAndAHighlightedItemDoes) {
    ASSERT_TRUE(LaunchDrawn(5));
    StartLevel();
    Settle();
    ASSERT_TRUE(world->driver.RunUntil([] { return engine::PhysicsWorld::Current()->AwakeBodyCount() == 0; }, 600));
    Frames(2);
    EXPECT_EQ(DrawnStats().cameras, 0);
    EXPECT_EQ(DrawnStats().picturesKept, 1);
    EXPECT_EQ(DrawnStats().drawCalls, 0);
    EXPECT_GT(DrawnStats().uiDrawCalls, 0);

    ChessItem& item = *Board().allChess.front();
    engine::PointerInput::Push({Kind::Down, 0, ScreenPointOf(item)});
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        ASSERT_TRUE(item.isTouch);
        EXPECT_EQ(DrawnStats().cameras, 1) << "frame " << frame << " of the highlight's growth";
        EXPECT_GT(DrawnStats().drawCalls, 0);
    }
    engine::PointerInput::Push({Kind::Up, 0, ScreenPointOf(item)});
    Frames(1);
    EXPECT_EQ(DrawnStats().cameras, 1) << "the picked item leaves the board";
}

}  // namespace
}  // namespace game::testing
