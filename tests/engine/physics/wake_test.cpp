/*
 * Checks that sleeping bodies wake when their support goes or when they are moved. Each test first
 * lets the bodies fall asleep and asserts it, because an awake body would fall anyway and prove
 * nothing. It then changes the scene without waking anything by hand, runs on, and checks where
 * the bodies end up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

struct SupportLoss {
    const char* name;
    std::function<void(Scene&, SceneObject&)> apply;
};

class PileWakeTest : public PhysicsTest, public ::testing::WithParamInterface<SupportLoss> {
protected:
    // Three boxes asleep on a shelf 1 m above the floor.
    PileWakeTest() {
        BuildArena(GetScene());
        shelf = &StaticBox(GetScene(), "Shelf", {0, 0.9f, 0}, {1.5f, 0.2f, 1.5f});
        // The lowest box starts touching the shelf, its centre 0.2 above the top at 1. Centres
        // 0.45 apart leave gaps of 0.05 between boxes 0.4 high, and each is shifted 0.05 along x,
        // so the pile has to settle before it sleeps.
        for (int i = 0; i < 3; ++i) pile.push_back(&DynamicBox("Box", {0.05f * static_cast<float>(i), 1.2f + 0.45f * static_cast<float>(i), 0}));
        Seconds(4);
    }
    SceneObject* shelf = nullptr;
    std::vector<SceneObject*> pile;
};

TEST_P(PileWakeTest, SleepingPileFallsWhenItsSupportGoes) {
    for (SceneObject* box : pile) ASSERT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
    GetParam().apply(GetScene(), *shelf);
    Seconds(2);
    // Boxes still stacked on the floor would have their undersides at 0, 0.4 and 0.8, so 0.85
    // accepts a pile that comes down intact but no box left at shelf height.
    for (SceneObject* box : pile) EXPECT_LT(box->GetComponent<Collider>()->GetBounds().Min().y, 0.85f) << "hangs in the air";
    EXPECT_NEAR(pile[0]->GetComponent<Collider>()->GetBounds().Min().y, 0, 0.02f);
}

// The losses differ in what remains: the shelf may be gone, inactive, elsewhere, or in place as a
// trigger that no longer holds anything up.
INSTANTIATE_TEST_SUITE_P(
    Losses, PileWakeTest,
    ::testing::Values(SupportLoss{"Destroyed", [](Scene& s, SceneObject& o) { s.Destroy(o); }},
                      SupportLoss{"ColliderDisabled", [](Scene&, SceneObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }},
                      SupportLoss{"Deactivated", [](Scene&, SceneObject& o) { o.SetActive(false); }},
                      SupportLoss{"MovedAway", [](Scene&, SceneObject& o) { o.GetTransform().SetPosition({0, -5, 0}); }},
                      SupportLoss{"TurnedTrigger", [](Scene&, SceneObject& o) { o.GetComponent<Collider>()->SetTrigger(true); }}),
    [](const ::testing::TestParamInfo<SupportLoss>& param) { return param.param.name; });

TEST_F(PhysicsTest, RemovingTheBottomBodyOfAStackWakesTheRest) {
    BuildArena(GetScene());
    SceneObject& bottom = DynamicBox("Bottom", {0, 0.2f, 0});
    // Starts 0.05 above the bottom box, whose top is at 0.4, and drops onto it.
    SceneObject& top = DynamicBox("Top", {0, 0.65f, 0});
    Seconds(4);
    ASSERT_TRUE(top.GetComponent<Rigidbody>()->IsSleeping());
    GetScene().Destroy(bottom);
    Seconds(1);
    EXPECT_NEAR(top.GetComponent<Collider>()->GetBounds().Min().y, 0, 2e-3f);
}

TEST_F(PhysicsTest, MovingASleepingBodyTeleportsAndWakesIt) {
    BuildArena(GetScene());
    SceneObject& box = DynamicBox("Box", {0, 0.2f, 0});
    Seconds(3);
    ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
    box.GetTransform().SetPosition({1, 1.5f, 1});
    // A single step is too short to land from 1.5 and sleep again, so being awake here comes from
    // the move.
    Steps(1);
    EXPECT_FALSE(box.GetComponent<Rigidbody>()->IsSleeping());
    Seconds(2);
    Vec3 p = box.GetTransform().Position();
    // x keeps the value set from outside, so the simulation took over the new position and did not
    // restore its own.
    EXPECT_NEAR(p.x, 1, 1e-3f);
    EXPECT_NEAR(p.y, 0.2f, 5e-3f);
}

}  // namespace
}  // namespace engine::physics_test
