// The world reads a pose only when the transform chain says it changed: every
// way of moving an object, itself or through its parents, must still reach it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

// A static box 0.2 across, one metre right of its parent, which sits under a grandparent.
struct Rig {
    SceneObject* grandparent;
    SceneObject* parent;
    SceneObject* box;
};

// One way of moving the box, paired with the world position its centre must have afterwards. The
// change is a callable so that it runs on a rig the test has already built and stepped.
struct Move {
    const char* name;
    std::function<void(Rig&, Scene&)> apply;
    Vec3 expected;  // where the box's centre ends up
    // GoogleTest finds this function by argument lookup and prints a failing case by its name
    // instead of as raw bytes.
    friend void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }
};

class TransformSyncTest : public PhysicsTest, public ::testing::WithParamInterface<Move> {
protected:
    Rig MakeRig() {
        Rig rig{};
        rig.grandparent = &GetScene().CreateObject("Grandparent");
        rig.parent = &GetScene().CreateObject("Parent", &rig.grandparent->GetTransform());
        rig.box = &GetScene().CreateObject("Box", &rig.parent->GetTransform());
        // The offset is local. The parent and grandparent are given no pose here, so the box
        // starts at (1, 0, 0) in the world as well.
        rig.box->GetTransform().SetLocalPosition({1, 0, 0});
        rig.box->AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        return rig;
    }
    // Casts a ray straight down from 5 above the given centre and expects it to meet the top face,
    // half of 0.2 above that centre. For (1, 0.5, -1) the ray starts at y 5.5 and must hit at 0.6.
    // Comparing the object keeps a hit on another body from counting.
    static bool RayFindsBoxAt(const Rig& rig, Vec3 at) {
        auto hit = Physics::Raycast({at + Vec3{0, 5, 0}, Vec3::Down()});
        return hit && &hit->collider->GetObject() == rig.box && std::abs(hit->point.y - (at.y + 0.1f)) < 1e-4f;
    }
};

TEST_P(TransformSyncTest, TheBodyFollows) {
    Rig rig = MakeRig();
    // The box must first be found at its old place; otherwise a body that got its first pose only
    // after the move would pass as well.
    Steps(2);
    ASSERT_TRUE(RayFindsBoxAt(rig, {1, 0, 0}));
    GetParam().apply(rig, GetScene());
    // One step has to be enough for the new pose to reach the world.
    Steps(1);
    EXPECT_TRUE(RayFindsBoxAt(rig, GetParam().expected));
    EXPECT_FALSE(GetParam().expected.x != 1 && RayFindsBoxAt(rig, {1, 0, 0})) << "nothing is left at the old place";
}

// The expected centres follow from the local offset (1, 0, 0): a parent turned 90 degrees about y
// carries it to (0, 0, -1), 180 degrees to (-1, 0, 0), and a grandparent scaled by 2 along x to
// (2, 0, 0). The last argument names each test after its case, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moves, TransformSyncTest,
    ::testing::Values(
        Move{"SetPosition", [](Rig& r, Scene&) { r.box->GetTransform().SetPosition({2, 0, 1}); }, {2, 0, 1}},
        Move{"SetLocalPosition", [](Rig& r, Scene&) { r.box->GetTransform().SetLocalPosition({-1, 0, 0}); }, {-1, 0, 0}},
        Move{"Translate", [](Rig& r, Scene&) { r.box->GetTransform().Translate({0, 0, 2}); }, {1, 0, 2}},
        Move{"ParentMoved", [](Rig& r, Scene&) { r.parent->GetTransform().SetPosition({0, 0.5f, -1}); }, {1, 0.5f, -1}},
        Move{"ParentTurned", [](Rig& r, Scene&) { r.parent->GetTransform().SetLocalEulerAngles({0, 90, 0}); }, {0, 0, -1}},
        Move{"ParentRotated", [](Rig& r, Scene&) { r.parent->GetTransform().Rotate({0, 180, 0}); }, {-1, 0, 0}},
        Move{"GrandparentMoved", [](Rig& r, Scene&) { r.grandparent->GetTransform().SetLocalPosition({0, 0, 1.5f}); }, {1, 0, 1.5f}},
        Move{"GrandparentScaled", [](Rig& r, Scene&) { r.grandparent->GetTransform().SetLocalScale({2, 1, 1}); }, {2, 0, 0}},
        Move{"Reparented",
             [](Rig& r, Scene& s) {
                 SceneObject& other = s.CreateObject("Other");
                 // Passing false keeps the local offset, so the box lands at (0, 0, 2) + (1, 0, 0)
                 // = (1, 0, 2) instead of staying where it was.
                 other.GetTransform().SetPosition({0, 0, 2});
                 r.box->GetTransform().SetParent(&other.GetTransform(), false);
             },
             {1, 0, 2}}),
    [](const ::testing::TestParamInfo<Move>& param) { return param.param.name; });

}  // namespace
}  // namespace engine::physics_test
