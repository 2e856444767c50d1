/*
 * Drops piles of items into a walled arena and checks that they settle inside it and that a run
 * can be repeated exactly. The first test uses the fixture's engine; RunThrownPile builds its own
 * clock, engine, world and driver on each call, so two runs have none of these in common. One seed
 * picks both the items and their throws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, DroppedPileRestsInsideTheWallsOnTheFloorAndFallsAsleep) {
    BuildArena(GetScene());
    std::vector<SceneObject*> items = DropItems(GetScene(), ItemTemplates(GetScene(), 7), 120, 7);
    ASSERT_EQ(items.size(), 120u);
    Seconds(10);
    for (SceneObject* item : items) {
        Bounds b = item->GetComponent<Collider>()->GetBounds();
        // Rounded corners may dip a few millimetres under the load of the pile.
        EXPECT_GT(b.Min().y, -0.015f) << item->Name();
        EXPECT_LT(std::abs(b.center.x), kArenaHalfX);
        EXPECT_LT(std::abs(b.center.z), kArenaHalfZ);
    }
    Seconds(2);
    EXPECT_EQ(world.AwakeBodyCount(), 0);
}

// Mirrors the board's speed cap: above 4 m/s the velocity is divided by 1.5 every step.
class SpeedCap : public Component {
public:
    void OnFixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        // Compares squared length with 4 squared, which needs no square root. A body at 6 m/s
        // drops to 4 and is then left alone, since 16 is not above 16.
        if (body && body->Velocity().SqrLength() > 16) body->SetVelocity(body->Velocity() / 1.5f);
    }
};

struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
};

// A pile dropped, thrown up by a velocity change after 1,000 steps, and left
// to 3,000 steps.
std::vector<Pose> RunThrownPile(std::uint32_t seed) {
    ManualClock clock;
    Engine engine(&clock);
    PhysicsWorld world(engine);
    HeadlessDriver driver(engine, clock, TimeState::kFixedStep);
    BuildArena(engine.GetScene());
    std::vector<SceneObject*> items = DropItems(engine.GetScene(), ItemTemplates(engine.GetScene(), seed), 60, seed);
    // Added before the first frame, so the cap acts on the drop as well as on the later throw.
    for (SceneObject* item : items) item->AddComponent<SpeedCap>();
    driver.RunFrames(1000);
    Lcg random(seed);
    for (SceneObject* item : items) {
        // Both ends are included: whole(-6, 5) takes the remainder by 12, 0 to 11, and shifts it
        // to -6 to 5.
        auto whole = [&](int lo, int hi) { return static_cast<float>(lo + static_cast<int>(random.Next() % static_cast<std::uint32_t>(hi - lo + 1))); };
        // Braces evaluate left to right, so x, y and z take their draws in a fixed order.
        item->GetComponent<Rigidbody>()->AddForce({whole(-6, 5), whole(14, 20), whole(-6, 5)}, ForceMode::VelocityChange);
    }
    driver.RunFrames(2000);
    std::vector<Pose> poses;
    for (SceneObject* item : items) poses.push_back({item->GetTransform().Position(), item->GetTransform().Rotation()});
    return poses;
}

TEST(PhysicsDeterminism, SameSeedGivesBitIdenticalPosesAfterThreeThousandSteps) {
    std::vector<Pose> first = RunThrownPile(11);
    std::vector<Pose> second = RunThrownPile(11);
    ASSERT_EQ(first.size(), 60u);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == RunThrownPile(12)) << "a different seed should give a different pile";
}

}  // namespace
}  // namespace engine::physics_test
