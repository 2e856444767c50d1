// Where the HUD's rectangles lie on the play area's floor, and where floor
// points show in the HUD, on the real scene.
#include "engine/physics/physics.h"
#include "game/util/get_position_tool.h"
#include "tests/game/ui/hud_fixture.h"

namespace game::testing {
namespace {

class ScreenPositionTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Launch(4);
        StartLevel();
        Settle();
    }
    engine::RectTransform& TrayPlace() { return *Hud().bufferUI; }
};

TEST_F(ScreenPositionTest, ARectanglesFloorPointIsUnderItsSideHalfItsHeightUp) {
    engine::RectTransform& place = TrayPlace();
    const engine::Vec3 onFloor = GetPositionTool::GetWorldPosition(place);
    EXPECT_NEAR(onFloor.y, 0, 1e-3f);  // the top of the floor
    auto corners = place.WorldCorners();
    const engine::Vec3 seen = Game().playCamera->WorldToScreenPoint(onFloor);
    EXPECT_NEAR(seen.x, corners[0].x, 1.0f);                       // under the left edge
    EXPECT_NEAR(seen.y, (corners[0].y + corners[1].y) * 0.5f, 1.0f);  // half way up
    EXPECT_EQ(GetPositionTool::worldCamera.Get(), Game().playCamera);

    const std::string name = place.GetObject().Name();
    place.GetObject().SetName("AutoTip");  // its right edge instead
    const engine::Vec3 right = Game().playCamera->WorldToScreenPoint(GetPositionTool::GetWorldPosition(place));
    EXPECT_NEAR(right.x, corners[2].x, 1.0f);
    place.GetObject().SetName(name);

    // No floor under it: nothing to stand on.
    Game().play->GetScene().Find("PlayArea(Clone)/Plane")->SetActive(false);
    engine::Physics::SyncTransforms();
    EXPECT_EQ(GetPositionTool::GetWorldPosition(place), engine::Vec3{});
}

TEST_F(ScreenPositionTest, AFloorPointShowsInTheHudAndOneBehindTheCameraNowhere) {
    auto& hud = static_cast<engine::RectTransform&>(Hud().GetTransform());
    const engine::Vec3 tray = Play().bufferObj->GetTransform().Position();
    const engine::Vec3 inHud = GetPositionTool::GetScreenPosition(*Game().playCamera, tray, hud, nullptr);
    engine::Vec3 expected;
    ASSERT_TRUE(Hud().World2UI(hud, tray, expected));
    EXPECT_NEAR(inHud.x, expected.x, 1e-3f);
    EXPECT_NEAR(inHud.y, expected.y, 1e-3f);
    EXPECT_EQ(inHud.z, 0);
    const engine::Vec3 above = Game().playCamera->GetTransform().Position() + engine::Vec3{0, 5, 0};
    EXPECT_EQ(GetPositionTool::GetScreenPosition(*Game().playCamera, above, hud, nullptr), engine::Vec3{});
}

}  // namespace
}  // namespace game::testing
