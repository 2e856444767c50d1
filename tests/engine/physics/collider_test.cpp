/*
 * Builds small scenes of colliders, lets simulated time pass, then measures where bodies ended up
 * through collider bounds, raycasts, captured log lines and trigger callbacks. The scene, the
 * physics world and the driver come from the fixture, so a test adds its objects, runs Steps or
 * Seconds, and only then reads results. Tolerances are absolute, in world units, and assume the
 * bodies have had time to settle. Two parameterized suites run one scenario over several shapes;
 * the other tests each cover a single behaviour, such as scaling, layer filtering or trigger
 * exits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/log_capture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

// A body on the board layer whose shape is the convex hull of this mesh.
SceneObject& HullBody(Scene& scene, std::shared_ptr<const Mesh> mesh, Vec3 position) {
    // The mesh is assigned before the collider is added and the collider is made convex before the
    // body arrives, so no step ever sees a half-built object. The scene keeps the object; callers
    // get a reference.
    SceneObject& object = scene.CreateObject("Hull");
    object.SetLayer(PhysicsLayer::kChess);
    object.GetTransform().SetPosition(position);
    object.AddComponent<MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<MeshCollider>().SetConvex(true);
    object.AddComponent<Rigidbody>();
    return object;
}

// The name does three jobs: it names the mesh, it is the text looked for in the warning, and it is
// the test's suffix, so it must be unique and made of letters, digits or underscores.
struct BadMesh {
    const char* name;
    std::vector<Vec3> points;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class BadMeshTest : public PhysicsTest, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshTest, GetsASmallBoxAndAWarningAndStillRestsOnTheFloor) {
    BuildArena(GetScene());
    // Capturing starts before the body exists, so the warning is caught whether it is raised on
    // adding the collider or in a later step.
    LogCapture log;
    SceneObject& item = HullBody(GetScene(), PointMesh(GetParam().name, GetParam().points), {0, 1, 0});
    Seconds(2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().name)) << log.Dump();
    Bounds b = item.GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(b.Min().y, 0, 2e-3f);
    // The flat, line and point meshes have no height of their own, so a height of about 0.1 can
    // only come from the replacement box.
    EXPECT_GE(b.Size().y, 0.099f);
    // The ray starts 3 above the box's centre and must meet the item before the floor, which shows
    // that queries see the replacement shape too.
    auto hit = Physics::Raycast({b.center + Vec3{0, 3, 0}, Vec3::Down()});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetObject(), &item);
}

// None of these point sets encloses a volume: no points, four in one plane, three in a row, one
// point twice, and a set where every point has a coordinate that is NaN or infinite.
INSTANTIATE_TEST_SUITE_P(Meshes, BadMeshTest,
                         ::testing::Values(BadMesh{"empty", {}},
                                           BadMesh{"flat", {{-0.2f, 0, -0.2f}, {0.2f, 0, -0.2f}, {0.2f, 0, 0.2f}, {-0.2f, 0, 0.2f}}},
                                           BadMesh{"line", {{-0.2f, 0, 0}, {0, 0, 0}, {0.3f, 0, 0}}},
                                           BadMesh{"point", {{0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f}}},
                                           BadMesh{"notFinite", {{kNaN, 0, 0}, {0, kNaN, 0}, {0, 0, kInf}, {kNaN, kNaN, kNaN}}}),
                         [](const ::testing::TestParamInfo<BadMesh>& param) { return param.param.name; });

// There is no MeshFilter here at all, so the warning has to identify the object by its own name
// rather than by a mesh name.
TEST_F(PhysicsTest, MeshColliderWithoutAMeshWarnsAndGetsABox) {
    LogCapture log;
    SceneObject& object = GetScene().CreateObject("Bare");
    object.AddComponent<MeshCollider>();
    Steps(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bare")) << log.Dump();
    EXPECT_NEAR(object.GetComponent<Collider>()->GetBounds().Size().x, 0.1f, 1e-4f);
}

struct RestCase {
    const char* name;
    std::shared_ptr<const Mesh> mesh;  // null: a box collider of 0.4
    Quat rotation;
};

class RestingTest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

// The drawn surface touches what it rests on: no gap, no sinking.
TEST_P(RestingTest, SurfaceTouchesTheFloorAndTheItemBelow) {
    BuildArena(GetScene());
    const float height = GetParam().mesh ? GetParam().mesh->bounds.Size().y * kBoardScale : 0.4f;
    // The return type is spelled out because a deduced one would drop the reference and return a
    // copy of the object.
    auto make = [&](Vec3 at) -> SceneObject& {
        if (!GetParam().mesh) return DynamicBox("Box", at);
        SceneObject& item = HullBody(GetScene(), GetParam().mesh, at);
        item.GetTransform().SetLocalScale(Vec3::One() * kBoardScale);
        return item;
    };
    // Set down a little above their resting places.
    SceneObject& below = make({0, height / 2 + 0.01f, 0});
    // With height h the lower top starts at h + 0.01 and the upper bottom at h + 0.03, a gap of
    // 0.02. For the cube hull h is 0.3 x 1.2 = 0.36, so the centres start at 0.19 and 0.57.
    SceneObject& above = make({0, height * 1.5f + 0.03f, 0});
    below.GetTransform().SetRotation(GetParam().rotation);
    above.GetTransform().SetRotation(GetParam().rotation);
    Seconds(4);
    // Contact is measured only once both bodies sleep; a body still moving would make the small
    // tolerances below meaningless.
    ASSERT_EQ(world.AwakeBodyCount(), 0);
    Bounds low = below.GetComponent<Collider>()->GetBounds();
    Bounds high = above.GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(low.Min().y, 0, 1.5e-3f);
    EXPECT_NEAR(high.Min().y, low.Max().y, 3e-3f);
    if (GetParam().mesh) {
        // The bounds describe the collider, while this checks the transformed mesh vertices
        // themselves. The box case has no mesh to check.
        EXPECT_NEAR(LowestVertex(below, *GetParam().mesh), 0, 1.5e-3f);
    }
}

// A bevel of 0 puts three points on each corner, so the cube hull also covers duplicate points.
// The 35 turn is about Y, which leaves the height used for placement unchanged.
INSTANTIATE_TEST_SUITE_P(Shapes, RestingTest,
                         ::testing::Values(RestCase{"BoxCollider", nullptr, Quat::Identity()},
                                           RestCase{"CubeHull", BevelledBox({0.3f, 0.3f, 0.3f}, 0), Quat::Identity()},
                                           RestCase{"BevelledHull", BevelledBox({0.4f, 0.2f, 0.3f}, 0.03f), Quat::Euler(0, 35, 0)},
                                           RestCase{"CylinderHull", Cylinder(20, 0.2f, 0.1f), Quat::Identity()}),
                         [](const ::testing::TestParamInfo<RestCase>& param) { return param.param.name; });

TEST_F(PhysicsTest, ConcaveMeshIsAStaticFloorItemsRestOnAndRaysHit) {
    auto plane = PointMesh("floor", {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}});
    // Both triangles are wound so that the second corner's edge crossed with the third's, taken
    // from point 0, gives (0, 16, 0): straight up, like the normal expected below.
    std::const_pointer_cast<Mesh>(plane)->indices = {0, 2, 1, 0, 3, 2};
    SceneObject& floor = GetScene().CreateObject("Plane");
    floor.SetLayer(PhysicsLayer::kPlane);
    floor.AddComponent<MeshFilter>().mesh = plane;
    floor.AddComponent<MeshCollider>();
    SceneObject& box = DynamicBox("Box", {0.3f, 1, 0.2f});
    Seconds(2);
    EXPECT_NEAR(box.GetComponent<Collider>()->GetBounds().Min().y, 0, 2e-3f);
    // At x = z = -1 the ray is clear of the box and lands on the diagonal shared by the two
    // triangles, so a gap along that seam would show.
    auto hit = Physics::Raycast({{-1, 3, -1}, Vec3::Down()});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetObject(), &floor);
    EXPECT_NEAR(hit->point.y, 0, 1e-5f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-5f);
}

TEST_F(PhysicsTest, GrowingAnItemGrowsItsShape) {
    BuildArena(GetScene());
    SceneObject& box = DynamicBox("Box", {0, 0.2f, 0});
    Seconds(1);
    // Scaling about the centre pushes the bottom from 0 to about -0.2, so the box must also be
    // lifted out of the floor before the check.
    box.GetTransform().SetLocalScale({2, 2, 2});
    Seconds(2);
    Bounds b = box.GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(b.Min().y, 0, 2e-3f);
    EXPECT_NEAR(b.Size().y, 0.8f, 1e-3f);
}

// A highlighted item grows over many frames: its hull is scaled, not made
// again each frame, and back at its old size it has its old shape exactly.
TEST_F(PhysicsTest, AHullGrownFrameByFrameKeepsItsHullScaled) {
    BuildArena(GetScene());
    SceneObject& item = HullBody(GetScene(), BevelledBox({0.4f, 0.4f, 0.4f}, 0.05f), {0, 0.3f, 0});
    // Kept square to the world, so its box measures its shape.
    using namespace RigidbodyConstraints;
    item.GetComponent<Rigidbody>()->SetConstraints(kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ);
    Seconds(2);
    const Bounds before = item.GetComponent<Collider>()->GetBounds();
    // Taken after the item has settled, so its own hull is already counted and any later rise
    // means a rebuild.
    const int hullsBefore = HullShapesMade();
    for (int frame = 1; frame <= 25; ++frame) {
        // Runs from 1.02 to exactly 1.5, with a step after each change so that physics meets every
        // size.
        const float s = 1 + 0.5f * static_cast<float>(frame) / 25;
        item.GetTransform().SetLocalScale({s, s, s});
        Steps(1);
    }
    EXPECT_EQ(HullShapesMade(), hullsBefore);
    Seconds(2);
    // The margin stays as the core grows: the surface is short of the
    // exact one by margin x 0.5 on every side.
    const Bounds grown = item.GetComponent<Collider>()->GetBounds();
    // A size loses the shortfall on two sides, a single face on one, hence 0.021 here and 0.011
    // for the bottom and top faces.
    EXPECT_NEAR(grown.Size().x, before.Size().x * 1.5f, 0.021f);
    EXPECT_NEAR(grown.Size().y, before.Size().y * 1.5f, 0.021f);
    EXPECT_NEAR(grown.Min().y, 0, 0.011f) << "rests on the floor at its new size";
    auto top = Physics::Raycast({{grown.center.x, 5, grown.center.z}, Vec3::Down()});
    ASSERT_TRUE(top);
    EXPECT_EQ(&top->collider->GetObject(), &item);
    EXPECT_NEAR(top->point.y, grown.Max().y, 0.011f);

    item.GetTransform().SetLocalScale({1, 1, 1});
    Seconds(2);
    const Bounds after = item.GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(after.Size().x, before.Size().x, 1e-4f);
    EXPECT_NEAR(after.Size().y, before.Size().y, 1e-4f);
    EXPECT_EQ(HullShapesMade(), hullsBefore);
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
    BuildArena(GetScene());
    SceneObject& ghost = DynamicBox("Ghost", {0, 1, 0});
    ghost.SetLayer(12);
    // Set before the first step, so the pair never touches. A box held by the floor would stay
    // near y = 0.2, far above the -1 limit.
    Physics::IgnoreLayerCollision(12, PhysicsLayer::kPlane);
    Seconds(1);
    EXPECT_LT(ghost.GetTransform().Position().y, -1);
    Physics::IgnoreLayerCollision(12, PhysicsLayer::kPlane, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(12, PhysicsLayer::kPlane));
}

// Turns colliders that leave its volume solid if they were triggers; records
// every exit it hears of.
class OpenColliders : public Component {
public:
    void OnTriggerExit(Collider& other) override {
        // Repeats are kept, so a doubled exit shows up in the count. Recording comes before the
        // switch to solid, which changes the other collider while exits are still being delivered.
        exits.push_back(&other);
        if (other.IsTrigger()) other.SetTrigger(false);
    }
    std::vector<Collider*> exits;
};

TEST_F(PhysicsTest, LeavingATriggerRaisesExitOnBothSidesOnce) {
    SceneObject& volume = GetScene().CreateObject("Volume");
    volume.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    volume.GetComponent<Collider>()->SetTrigger(true);
    auto& opener = volume.AddComponent<OpenColliders>();
    StaticBox(GetScene(), "Wall", {2, 0, 0}, {0.2f, 2, 2});

    SceneObject& item = DynamicBox("Item", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    item.GetComponent<Collider>()->SetTrigger(true);
    auto& listener = item.AddComponent<OpenColliders>();
    auto& body = *item.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    // At speed 1 the item is near x = 0.3 now. Its trailing face leaves the volume at x = 0.6, and
    // its leading face reaches the wall at x = 1.8, both within the next 3 seconds.
    Seconds(0.3);
    EXPECT_TRUE(opener.exits.empty()) << "still inside";
    Seconds(3);
    ASSERT_EQ(opener.exits.size(), 1u);
    EXPECT_EQ(opener.exits[0], item.GetComponent<Collider>());
    ASSERT_EQ(listener.exits.size(), 1u);
    EXPECT_EQ(listener.exits[0], volume.GetComponent<Collider>());
    EXPECT_FALSE(item.GetComponent<Collider>()->IsTrigger());
    // Solid now, it stops at the wall instead of passing through.
    EXPECT_LT(item.GetTransform().Position().x, 1.9f - 0.09f);
}

}  // namespace
}  // namespace engine::physics_test
