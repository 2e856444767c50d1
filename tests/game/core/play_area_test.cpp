#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/ui/safe_area.h"
#include "game/core/game_plane.h"
#include "game/data/global_config.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

struct ScreenShape {
    int width, height, notch;
};

class PlayAreaTest : public GameFixture {
protected:
    // Size and notch outlive the game, so without this reset the next test would start on the last
    // shape used here.
    void TearDown() override {
        GameFixture::TearDown();
        engine::Screen::SetSize(540, 960);
        engine::SafeArea::SimulateNotch(0);
    }
    // The old game goes first and the new shape is set before the launch, because the frame is
    // measured once per game. This also lets one test call it repeatedly.
    void LaunchOn(ScreenShape shape) {
        world.reset();
        engine::Screen::SetSize(shape.width, shape.height);
        engine::SafeArea::SimulateNotch(shape.notch);
        Launch(4);
    }
    GamePlane& Plane() { return *Play().gamePlane; }
    engine::RectTransform& Header() { return static_cast<engine::RectTransform&>(Plane().headLayout->GetTransform()); }
    // Where the play camera sees the floor under a marker of the frame.
    std::optional<engine::Vec3> FloorUnder(engine::Transform& marker) {
        engine::Vec3 s = marker.Position();
        // The mask has only bit 8 set, so colliders in other layers do not stop the ray. It is 20
        // units long, and a floor farther away counts as a miss.
        auto hit = engine::Physics::Raycast(Plane().playCamera->ScreenPointToRay({s.x, s.y}), 20, 1u << 8);
        if (!hit) return std::nullopt;
        return hit->point;
    }
    // Height is not compared, only x and z. A failed ASSERT leaves this helper alone; the calling
    // test goes on.
    void ExpectWallUnder(engine::SceneObject& wall, engine::Transform& marker) {
        std::optional<engine::Vec3> floor = FloorUnder(marker);
        ASSERT_TRUE(floor) << marker.GetObject().Name();
        engine::Vec3 at = wall.GetTransform().Position();
        EXPECT_NEAR(at.x, floor->x, 1e-3f) << marker.GetObject().Name();
        EXPECT_NEAR(at.z, floor->z, 1e-3f) << marker.GetObject().Name();
    }
};

TEST_F(PlayAreaTest, ANotchGrowsTheHeaderAndLowersAndShortensTheFrame) {
    LaunchOn({540, 960, 0});
    EXPECT_EQ(Plane().headLayout->space, 0);
    float header = Header().Rect().height;
    engine::Vec2 frame = Plane().originSize;
    engine::Vec3 at = Plane().originPos;
    EXPECT_EQ(frame.y, Plane().border->Rect().height);

    LaunchOn({540, 960, 90});
    EXPECT_EQ(Plane().headLayout->space, 90);
    EXPECT_FLOAT_EQ(Header().Rect().height, header + 90);
    // Half the notch comes off the frame: for 90 it is 45 shorter and its position 45 lower, while
    // the header grows by the full 90.
    EXPECT_FLOAT_EQ(Plane().originSize.y, frame.y - 45);
    EXPECT_FLOAT_EQ(Plane().originSize.x, frame.x);
    EXPECT_FLOAT_EQ(Plane().originPos.y, at.y - 45);
    // The header stays on the screen's top edge.
    EXPECT_FLOAT_EQ(Header().OffsetMax().y, 0);

    // Measured once: enabling the header again changes nothing.
    Header().GetObject().SetActive(false);
    // A second measurement on enabling would add the notch twice and give header + 180.
    Header().GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(Header().Rect().height, header + 90);
}

TEST_F(PlayAreaTest, TheWallsStandUnderTheFrameOnEveryScreenShape) {
    for (ScreenShape shape : {ScreenShape{540, 960, 0}, ScreenShape{540, 960, 90}, ScreenShape{540, 1170, 0},
                              ScreenShape{540, 1170, 90}, ScreenShape{768, 1024, 0}, ScreenShape{768, 1024, 90},
                              ScreenShape{1080, 2400, 96}, ScreenShape{1536, 2048, 0}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " notch " +
                     std::to_string(shape.notch));
        LaunchOn(shape);
        StartLevel();  // puts the top wall again and tilts the walls
        GamePlane& plane = Plane();
        ExpectWallUnder(*plane.leftWall, *plane.borderHelpL);
        ExpectWallUnder(*plane.rightWall, *plane.borderHelpR);
        ExpectWallUnder(*plane.topWall, *plane.borderHelpT);
        ExpectWallUnder(*plane.bottomWall, *plane.borderHelpB);
        EXPECT_NEAR(plane.topWall->GetTransform().EulerAngles().x, 359, 1e-3f);
        EXPECT_NEAR(plane.leftWall->GetTransform().EulerAngles().z, 352, 1e-3f);
        EXPECT_NEAR(plane.rightWall->GetTransform().EulerAngles().z, 8, 1e-3f);
        // Every item settles between the walls.
        Settle();
        float left = plane.leftWall->GetTransform().Position().x, right = plane.rightWall->GetTransform().Position().x;
        float top = plane.topWall->GetTransform().Position().z, bottom = plane.bottomWall->GetTransform().Position().z;
        for (const auto& item : Board().allChess) {
            engine::Vec3 p = item->GetTransform().Position();
            EXPECT_GT(p.x, left);
            EXPECT_LT(p.x, right);
            EXPECT_GT(p.z, bottom);
            EXPECT_LT(p.z, top);
        }
    }
}

// The board is the same on every screen: the camera rises where the board
// with its rails would not fit across (a tall phone), so the side walls keep
// their place and their rails stay on the screen.
TEST_F(PlayAreaTest, TheBoardKeepsItsSizeAndItsRailsStayOnTheScreen) {
    for (ScreenShape shape : {ScreenShape{540, 960, 0}, ScreenShape{1080, 2400, 96}, ScreenShape{1536, 2048, 0},
                              ScreenShape{720, 1800, 0}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        LaunchOn(shape);
        GlobalConfig::GetGameConfig().show_banner_ad = false;  // the frame whole, with no room left for a banner
        StartLevel();
        GamePlane& plane = Plane();
        EXPECT_NEAR(plane.leftWall->GetTransform().Position().x, -1.65f, 0.01f);
        EXPECT_NEAR(plane.rightWall->GetTransform().Position().x, 1.65f, 0.01f);
        EXPECT_NEAR(plane.bottomWall->GetTransform().Position().z, -2.4f, 0.01f);
        // The notch lowers the top only.
        EXPECT_NEAR(plane.topWall->GetTransform().Position().z, 2.4f, shape.notch ? 0.2f : 0.01f);
        // The outer edge of each side rail, at the rail's top.
        const engine::Camera& camera = *Game().playCamera;
        for (float x : {-1.9f, 1.9f}) {
            const float px = camera.WorldToScreenPoint({x, 0.16f, 0}).x;
            EXPECT_GT(px, 0);
            EXPECT_LT(px, static_cast<float>(shape.width));
        }
    }
}

TEST_F(PlayAreaTest, ALevelStartedBeforeTheFirstFrameStillFitsTheWallsToTheFrame) {
    LaunchOn({540, 960, 0});
    engine::Vec2 size = Plane().originSize;
    world.reset();
    world = std::make_unique<HeadlessGame>();  // no frame yet
    GlobalConfig::GetGameConfig().show_banner_ad = false;  // the frame whole, with no room left for a banner
    Manager().GameStart();
    Frames(1);
    GamePlane& plane = Plane();
    EXPECT_EQ(plane.originSize, size);
    EXPECT_EQ(plane.border->Rect().height, size.y);
    ExpectWallUnder(*plane.leftWall, *plane.borderHelpL);
    ExpectWallUnder(*plane.rightWall, *plane.borderHelpR);
    ExpectWallUnder(*plane.topWall, *plane.borderHelpT);
    ExpectWallUnder(*plane.bottomWall, *plane.borderHelpB);
    EXPECT_LT(plane.leftWall->GetTransform().Position().x, -1.5f);
}

TEST_F(PlayAreaTest, AWallWhoseMarkerRayMissesTheFloorStaysWhereItIs) {
    LaunchOn({540, 960, 0});
    GamePlane& plane = Plane();
    engine::Vec3 top = plane.topWall->GetTransform().Position();
    // Lifted this high, the camera's rays end 20 units before the floor.
    Game().playCamera->GetTransform().SetPosition({0, 40, -0.5f});
    // The frame shrinks by half the argument, 200 giving 100, even though the wall finds no floor
    // to move to.
    plane.RefreshTop(200);
    EXPECT_EQ(plane.topWall->GetTransform().Position(), top);
    EXPECT_FLOAT_EQ(plane.border->Rect().height, plane.originSize.y - 100);
}

TEST_F(PlayAreaTest, RefreshingTheTopLowersTheTopWallAndTheLevelStartPutsItBack) {
    LaunchOn({540, 960, 0});
    GamePlane& plane = Plane();
    float top = plane.topWall->GetTransform().Position().z;
    plane.RefreshTop(200);
    EXPECT_LT(plane.topWall->GetTransform().Position().z, top - 0.1f);
    ExpectWallUnder(*plane.topWall, *plane.borderHelpT);
    GlobalConfig::GetGameConfig().show_banner_ad = false;  // the frame whole, with no room left for a banner
    StartLevel();
    EXPECT_EQ(plane.border->Rect().height, plane.originSize.y);
    EXPECT_NEAR(plane.topWall->GetTransform().Position().z, top, 1e-4f);
    plane.VerticalWall();
    for (engine::SceneObject* wall : {plane.topWall.Get(), plane.leftWall.Get(), plane.rightWall.Get()})
        EXPECT_EQ(wall->GetTransform().EulerAngles(), engine::Vec3(0, 0, 0)) << wall->Name();
}

}  // namespace
}  // namespace game::testing
