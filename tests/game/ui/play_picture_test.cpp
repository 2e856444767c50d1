// The play area's 3D picture is drawn only in frames where it changes: a
// board at rest is shown from the kept picture under a live HUD.
#include "engine/input/pointer_input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/camera_texture.h"
#include "game/props/item_add_light_moving.h"
#include "game/scene/effect_parts.h"
#include "tests/game/ui/game_drawing.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

class PlayPicture : public Drawn<HudFixture> {
protected:
    // Level 5 drawn every frame, its pile come to rest and drawn twice since.
    void SettledDrawnBoard() {
        ASSERT_TRUE(LaunchDrawn(5));
        ASSERT_TRUE(DrawEveryFrame());
        StartLevel();
        Settle();
        ASSERT_TRUE(world->driver.RunUntil([] { return engine::PhysicsWorld::Current()->AwakeBodyCount() == 0; }, 600));
        Frames(2);
    }
};
using Kind = engine::PointerEvent::Kind;

TEST_F(PlayPicture, ASettledBoardDrawsNoThreeDPassAndAHighlightedItemDoes) {
    ASSERT_NO_FATAL_FAILURE(SettledDrawnBoard());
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

// The drop is drawn with one sample a pixel, the board from its first rest
// with smoothed edges, drawn again once for them; taps in play keep them.
TEST_F(PlayPicture, TheBoardDropsInWithPlainEdgesAndRestsWithSmoothOnes) {
    ASSERT_TRUE(LaunchDrawn(5));
    ASSERT_TRUE(DrawEveryFrame());
    StartLevel();
    Frames(1);
    const engine::Texture& target = *world->game.playCamera->targetTexture;
    ASSERT_TRUE(Board().Dropping());
    EXPECT_EQ(target.antiAliasing, 1);
    ASSERT_TRUE(world->driver.RunUntil([this] { return !Board().Dropping(); },
                                       static_cast<int>(BaseBoardBuilder::kLongestDrop * 60) + 2));
    EXPECT_EQ(engine::PhysicsWorld::Current()->AwakeBodyCount(), 0) << "the drop ends when the pile rests";
    EXPECT_EQ(target.antiAliasing, kModelEdgeSamples);
    EXPECT_EQ(DrawnStats().cameras, 1) << "drawn again in that frame, with smooth edges";
    Frames(1);
    EXPECT_EQ(DrawnStats().cameras, 0) << "and kept";

    ChessItem& item = *Board().allChess.front();
    engine::PointerInput::Push({Kind::Down, 0, ScreenPointOf(item)});
    Frames(1);
    engine::PointerInput::Push({Kind::Up, 0, ScreenPointOf(item)});
    Frames(30);
    EXPECT_FALSE(Board().Dropping());
    EXPECT_EQ(target.antiAliasing, kModelEdgeSamples) << "a pick stirs the pile, which does not drop again";
}

// A large pile sleeps long after its items have landed: the drop, and its
// plain edges, end at kLongestDrop all the same.
TEST_F(PlayPicture, ALargePileStillSettlingEndsItsDropOnTime) {
    Launch(60);
    StartLevel();
    int frames = 0;
    while (Board().Dropping() && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, BaseBoardBuilder::kLongestDrop * 60, 2);
    EXPECT_GT(engine::PhysicsWorld::Current()->AwakeBodyCount(), 0) << "not yet at rest";
}

// What moves without a mesh moving still shows: live particles over the
// board and a prop item's light band redraw the picture in every frame they
// run, and once they are gone the picture is kept again.
TEST_F(PlayPicture, LiveParticlesAndALightBandRedrawTheSettledBoard) {
    ASSERT_NO_FATAL_FAILURE(SettledDrawnBoard());
    ASSERT_EQ(DrawnStats().cameras, 0);

    engine::ParticleSystem& snow = scene_parts::BuildFreezeSnow(world->engine.GetScene(), {0, 0, 0});
    snow.Play();
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_EQ(DrawnStats().cameras, 1) << "snow, frame " << frame;
    }
    snow.Stop(true);
    Frames(1);
    EXPECT_EQ(DrawnStats().cameras, 1) << "the frame the snow went";
    Frames(1);
    EXPECT_EQ(DrawnStats().cameras, 0) << "kept again without the snow";

    ChessItem& item = *Board().allChess.front();
    auto& band = item.GetObject().AddComponent<ItemAddLightMoving>();
    const auto* renderer = item.GetObject().GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    band.SetMaterial(ItemAddLightMoving::MakeMaterial(*renderer->SharedMaterial(), "Band"));
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_EQ(DrawnStats().cameras, 1) << "the band moving, frame " << frame;
    }
}

}  // namespace
}  // namespace game::testing
