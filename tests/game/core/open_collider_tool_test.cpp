#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/open_collider_tool.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {
namespace {

class OpenColliderToolTest : public GameFixture {};

// High above the board, a trigger volume and a falling trigger box that
// starts inside it.
TEST_F(OpenColliderToolTest, ATriggerColliderLeavingTheVolumeTurnsSolid) {
    Launch(1);
    engine::Scene& scene = world->engine.GetScene();
    engine::SceneObject& volume = scene.CreateObject("Volume");
    volume.GetTransform().SetPosition({0, 20, 0});
    auto& zone = volume.AddComponent<engine::BoxCollider>();
    zone.SetSize({1, 1, 1});
    zone.SetTrigger(true);
    volume.AddComponent<OpenColliderTool>();

    engine::SceneObject& box = scene.CreateObject("Box");
    box.GetTransform().SetPosition({0, 20, 0});
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.2f, 0.2f, 0.2f});
    collider.SetTrigger(true);
    box.AddComponent<engine::Rigidbody>();

    Seconds(0.2);
    EXPECT_TRUE(collider.IsTrigger());  // still inside
    Seconds(0.6);                       // fallen 3 m: out of the volume
    EXPECT_FALSE(collider.IsTrigger());
    EXPECT_TRUE(zone.IsTrigger());  // the volume itself stays a trigger
}

}  // namespace
}  // namespace game::testing
