/*
 * Checks how rigid bodies respond to constraints, forces, kinematic movement, parenting and
 * instantiation. Tests set up bodies through components, advance the engine by steps or seconds,
 * then read the result from the transform or the body. Two parameterized suites run one scenario
 * over a table of constraint masks and one over a table of force modes. Tests that need a floor
 * build the arena first; the others let the body fly free.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

using namespace RigidbodyConstraints;

struct ConstraintCase {
    const char* name;
    int mask;
};

class ConstraintTest : public PhysicsTest, public ::testing::WithParamInterface<ConstraintCase> {};

// A free-flying body is thrown and spun; the frozen axes must not move.
TEST_P(ConstraintTest, MaskFreezesExactlyTheNamedAxes) {
    // No arena is built here, so nothing but the mask can stop the body during the half second.
    const int mask = GetParam().mask;
    SceneObject& box = DynamicBox("Box", {0, 5, 0});
    const Quat start = Quat::Euler(10, 20, 30);
    box.GetTransform().SetRotation(start);
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetConstraints(mask);
    body.AddForce({3, 5, 2}, ForceMode::VelocityChange);
    body.SetAngularVelocity({1, 2, 3});
    Seconds(0.5);
    const Vec3 p = box.GetTransform().Position();
    // The threshold separates rounding drift from real movement: a free x axis at speed 3 covers
    // about 1.5 in half a second.
    auto moved = [](float a, float b) { return std::abs(a - b) > 1e-3f; };
    EXPECT_EQ(moved(p.x, 0), !(mask & kFreezePositionX));
    EXPECT_EQ(moved(p.y, 5), !(mask & kFreezePositionY));
    EXPECT_EQ(moved(p.z, 0), !(mask & kFreezePositionZ));
    const bool turned = Quat::Angle(box.GetTransform().Rotation(), start) > 0.1f;
    // Rotation is judged as a whole. The spin has a part about each axis, so the body is expected
    // to turn unless all the rotation bits are set.
    EXPECT_EQ(turned, (mask & kFreezeRotation) != kFreezeRotation);
}

INSTANTIATE_TEST_SUITE_P(Masks, ConstraintTest,
                         ::testing::Values(ConstraintCase{"None", kNone}, ConstraintCase{"Permanent", 122},
                                           ConstraintCase{"FreezeY", kFreezePositionY},
                                           ConstraintCase{"FreezeRotationOnly", kFreezeRotation},
                                           ConstraintCase{"FreezeAll", kFreezeAll}),
                         [](const ::testing::TestParamInfo<ConstraintCase>& param) { return param.param.name; });

// The first box covers x from 0 to 0.4 and the second from 0.25 to 0.65, so they overlap by only
// 0.15. The second box's centre at 0.45 lies beyond the first one's edge, which makes it an
// off-centre load that would tip or shift an unconstrained box.
TEST_F(PhysicsTest, PermanentItemOnlyFallsStraightDownAndStaysUpright) {
    BuildArena(GetScene());
    SceneObject& box = DynamicBox("Box", {0.2f, 1, -0.3f});
    box.GetComponent<Rigidbody>()->SetConstraints(122);
    DynamicBox("Knock", {0.45f, 1.6f, -0.3f});  // lands on its edge and pushes it
    Seconds(2);
    EXPECT_FLOAT_EQ(box.GetTransform().Position().x, 0.2f);
    EXPECT_FLOAT_EQ(box.GetTransform().Position().z, -0.3f);
    // Half the box's height of 0.4, so the mask still lets it fall to the floor.
    EXPECT_NEAR(box.GetTransform().Position().y, 0.2f, 0.01f);
    EXPECT_EQ(box.GetTransform().Rotation(), Quat::Identity());
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    int steps;  // steps the push acts over before the check
    Vec3 expected;
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Mass 2, no gravity, a push of (1, 2, 3).
TEST_P(ForceModeTest, ChangesVelocityByItsRule) {
    SceneObject& box = DynamicBox("Box", {0, 5, 0});
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetMass(2);
    body.SetUseGravity(false);
    // Lets the body enter the simulation before it is pushed. Pushing before any step is covered
    // by the test after this suite.
    Steps(1);
    // A starting speed along x shows that the push adds to the velocity and does not replace it.
    body.SetVelocity({0.5f, 0, 0});
    body.AddForce({1, 2, 3}, GetParam().mode);
    // Zero steps for VelocityChange and Impulse means the new velocity must be readable straight
    // after the call; Force and Acceleration need one step to act.
    Steps(GetParam().steps);
    Vec3 v = body.Velocity();
    Vec3 want = GetParam().expected + Vec3{0.5f, 0, 0};
    EXPECT_NEAR(v.x, want.x, 1e-5f);
    EXPECT_NEAR(v.y, want.y, 1e-5f);
    EXPECT_NEAR(v.z, want.z, 1e-5f);
}

// Expected x values for a push of 1 on mass 2 with a step of 0.02 s: VelocityChange gives 1,
// Impulse 1 / 2 = 0.5, Force 1 / 2 * 0.02 = 0.01, Acceleration 1 * 0.02 = 0.02. Changing the mass
// or the fixed step means recomputing the table.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"VelocityChange", ForceMode::VelocityChange, 0, {1, 2, 3}},
                      ForceCase{"Impulse", ForceMode::Impulse, 0, {0.5f, 1, 1.5f}},
                      ForceCase{"Force", ForceMode::Force, 1, {0.01f, 0.02f, 0.03f}},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 1, {0.02f, 0.04f, 0.06f}}),
    [](const ::testing::TestParamInfo<ForceCase>& param) { return param.param.name; });

TEST_F(PhysicsTest, VelocityChangeOnAFreshBodyCarriesIntoTheSimulation) {
    SceneObject& box = DynamicBox("Box", {0, 5, 0});
    box.GetComponent<Rigidbody>()->SetUseGravity(false);
    // Applied before the first step, so the push must survive until the body is simulated. A speed
    // of 2 for one second then gives z = 2.
    box.GetComponent<Rigidbody>()->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    Seconds(1);
    EXPECT_NEAR(box.GetTransform().Position().z, 2, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndPushesWhatItIsMovedInto) {
    BuildArena(GetScene());
    SceneObject& pusher = DynamicBox("Pusher", {-1, 0.2f, 0});
    pusher.GetComponent<Rigidbody>()->SetKinematic(true);
    SceneObject& box = DynamicBox("Box", {0, 0.2f, 0});
    Seconds(1);
    EXPECT_NEAR(pusher.GetTransform().Position().y, 0.2f, 1e-6f);
    const float restingX = box.GetTransform().Position().x;
    // Fifty moves of 0.02 carry the pusher from x = -1 to 0. The facing sides start 0.6 apart, so
    // contact comes after about 30 moves and the remaining 0.4 pushes the box; the check asks for
    // 0.3 to leave some slack. Stepping after each move lets the simulation see a steady motion
    // instead of one jump.
    for (int i = 0; i < 50; ++i) {
        pusher.GetTransform().Translate({0.02f, 0, 0});
        Steps(1);
    }
    EXPECT_GT(box.GetTransform().Position().x, restingX + 0.3f);
    EXPECT_FALSE(box.GetComponent<Rigidbody>()->IsSleeping());
}

// The parent is raised and turned, so world and local poses differ. Storing the world pose as a
// local one would leave the box near height 2.2 instead of 0.2.
TEST_F(PhysicsTest, SimulatedPoseIsWrittenAsWorldPoseUnderAMovedParent) {
    BuildArena(GetScene());
    SceneObject& parent = GetScene().CreateObject("Parent");
    parent.GetTransform().SetPosition({0.5f, 2, 0.25f});
    parent.GetTransform().SetRotation(Quat::Euler(0, 30, 0));
    SceneObject& box = GetScene().CreateObject("Box", &parent.GetTransform());
    box.GetTransform().SetLocalPosition({0, 0, 0});
    box.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    box.AddComponent<Rigidbody>();
    Seconds(2);
    Vec3 onFloor = box.GetTransform().Position();
    EXPECT_NEAR(onFloor.x, 0.5f, 1e-3f);
    EXPECT_NEAR(onFloor.y, 0.2f, 5e-3f);
    EXPECT_NEAR(onFloor.z, 0.25f, 1e-3f);
    Vec3 local = parent.GetTransform().InverseTransformPoint(onFloor);
    EXPECT_NEAR(box.GetTransform().LocalPosition().y, local.y, 1e-4f);
    // The world height 0.2 less the parent's 2; turning about the vertical axis does not change
    // it.
    EXPECT_NEAR(box.GetTransform().LocalPosition().y, -1.8f, 5e-3f);
}

TEST_F(PhysicsTest, InstancesOfATemplateGetBodiesOfTheirOwn) {
    BuildArena(GetScene());
    SceneObject& model = GetScene().CreateTemplate("Crate");
    model.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    model.AddComponent<Rigidbody>().SetMass(3);
    SceneObject& low = GetScene().Instantiate(model, {-0.5f, 0.5f, 0}, Quat::Identity());
    SceneObject& high = GetScene().Instantiate(model, {0.5f, 2.5f, 0}, Quat::Identity());
    Steps(20);
    EXPECT_LT(low.GetTransform().Position().y, 0.5f);
    // The two start 2 apart in height, and the lower one reaches the floor first. A gap above 1
    // shows that each follows its own body.
    EXPECT_GT(high.GetTransform().Position().y, low.GetTransform().Position().y + 1);
    EXPECT_EQ(high.GetComponent<Rigidbody>()->Mass(), 3);
    GetScene().Destroy(low);
    Seconds(2);
    EXPECT_NEAR(high.GetTransform().Position().y, 0.2f, 5e-3f);
    // The total also shows that neither the template nor the destroyed instance holds a body.
    EXPECT_EQ(world.BodyCount(), 6);  // the floor, four walls and the survivor
}

}  // namespace
}  // namespace engine::physics_test
