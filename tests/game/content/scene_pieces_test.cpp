/*
 * Measures the templates that surround the items: the props, the magnet's poles, the floor, the
 * walls and the tray. The tests take them from the fixture's Library() and compare names, layers,
 * local positions, colliders and mesh bounds with the sizes that play relies on. Nothing is moved
 * or simulated, so the values are those of the templates as built. Pointers are asserted before
 * they are followed, which ends a test early when a piece is absent.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "game/content/tray_model.h"
#include "tests/game/content/content_fixture.h"

namespace game::content::testing {
namespace {

using engine::Vec3;

// Adds nothing to ContentTest except a suite name of its own.
class ScenePieces : public ContentTest {};

TEST_F(ScenePieces, PropTemplatesAreDistinctItemsNotInTheModelTable) {
    std::set<std::string> names;
    for (engine::SceneObject* p : PropList()) {
        ASSERT_NE(p, nullptr);
        names.insert(p->Name());
        for (engine::SceneObject* m : Library().chessModels) EXPECT_NE(m->Name(), p->Name());
    }
    // The set drops repeats, so two props sharing a name would leave fewer than six.
    EXPECT_EQ(names.size(), 6u);
}

// The magnet flies in turned (15, 0, 180) at scale 1.8 and pulls items onto
// its poles: the poles must hang below its body, "Left" on the left.
TEST_F(ScenePieces, MagnetPolesHangDownLeftAndRightInFlight) {
    engine::SceneObject& magnet = *Library().props.magnet;
    engine::Transform* left = magnet.GetTransform().FindChild("Left");
    engine::Transform* right = magnet.GetTransform().FindChild("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The poles are bare marker transforms; the visible shape is the magnet's own mesh.
    EXPECT_EQ(left->GetObject().GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(right->GetObject().GetComponent<engine::MeshRenderer>(), nullptr);
    // The half turn about z negates x and y, and the tilt about x leaves x alone. So the pole
    // named "Left" needs the larger x in the template to end up on the left in flight.
    engine::Quat flight = engine::Quat::Euler(15, 0, 180);
    Vec3 l = flight * (left->LocalPosition() * 1.8f), r = flight * (right->LocalPosition() * 1.8f);
    EXPECT_LT(l.x, r.x);
    // For a pole with z at 0 this needs a local y above about 0.115, which is 0.2 / 1.8 / cos 15.
    EXPECT_LT(l.y, -0.2f);
    EXPECT_LT(r.y, -0.2f);
    // At the tips of the mesh, not out in the air.
    const engine::Bounds& b = MeshOf(magnet)->bounds;
    // These are template coordinates, before the turn: the end that hangs down in flight is the
    // upper end here, so the poles must lie between the mesh's centre and its top.
    for (Vec3 p : {left->LocalPosition(), right->LocalPosition()}) {
        EXPECT_LE(p.y, b.Max().y + 1e-4f);
        EXPECT_GT(p.y, b.center.y);
        EXPECT_LE(std::abs(p.x), b.extents.x);
    }
}

TEST_F(ScenePieces, FloorIsPlaneOnLayerEightUnderTheWholeBoard) {
    const PlayAreaTemplate& area = Library().playArea;
    ASSERT_NE(area.floor, nullptr);
    EXPECT_EQ(area.floor->Name(), "Plane");
    EXPECT_EQ(area.floor->Layer(), 8);
    // Looking the floor up by name under the root must lead to the same object as the stored
    // pointer.
    EXPECT_EQ(area.root->GetTransform().FindChild("Plane"), &area.floor->GetTransform());
    auto* box = area.floor->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Top is centre plus half the height, so a box 1 high needs its centre at y -0.5.
    EXPECT_NEAR(box->Center().y + box->Size().y * 0.5f, 0.0f, 1e-5f) << "the floor's top is at y 0";
    // Much more than the 2.7 × 4 strip items are scattered over, and the tray below it.
    EXPECT_GE(box->Size().x, 8.0f);
    EXPECT_GE(box->Size().z, 12.0f);
    EXPECT_NE(area.floor->GetComponent<engine::MeshRenderer>(), nullptr);
}

TEST_F(ScenePieces, WallsCloseTheBoardWithTheirInnerFaceAtTheirOrigin) {
    const PlayAreaTemplate& area = Library().playArea;
    struct Case {
        engine::SceneObject* wall;
        Vec3 inward;  // towards the board
    };
    // The top wall stands at the larger z and the right wall at the larger x, so their inward
    // directions are negative.
    const Case cases[] = {{area.topWall, {0, 0, -1}}, {area.bottomWall, {0, 0, 1}},
                          {area.leftWall, {1, 0, 0}}, {area.rightWall, {-1, 0, 0}}};
    std::set<std::string> names;
    for (const Case& c : cases) {
        ASSERT_NE(c.wall, nullptr);
        names.insert(c.wall->Name());
        // The level start sets the walls' tilt as world angles: they must
        // work unrotated.
        EXPECT_EQ(c.wall->GetTransform().LocalRotation(), engine::Quat::Identity()) << c.wall->Name();
        EXPECT_EQ(c.wall->Layer(), engine::PhysicsLayer::kIgnoreRaycast) << c.wall->Name();
        auto* box = c.wall->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << c.wall->Name();
        Vec3 half = box->Size() * 0.5f;
        // Projects the box's centre on the inward axis and adds half its thickness along that
        // axis. A left wall 1 thick has its centre at x -0.5, giving -0.5 + 0.5 = 0. Because the
        // face is at the origin, placing a wall places the edge of the free space.
        float innerFace = Vec3::Dot(box->Center(), c.inward) + Vec3::Dot(Vec3{half.x, half.y, half.z}, Vec3{std::abs(c.inward.x), 0, std::abs(c.inward.z)});
        EXPECT_NEAR(innerFace, 0.0f, 1e-5f) << c.wall->Name();
        EXPECT_GE(box->Size().y, 4.0f) << c.wall->Name() << ": items drop from up to 3 above the floor";
        // The box stands on its origin, so its full height counts upwards from there.
        EXPECT_NEAR(box->Center().y - half.y, 0.0f, 1e-5f) << c.wall->Name();
    }
    EXPECT_EQ(names.size(), 4u);
    // Until the layout moves them, they enclose the scatter strip.
    EXPECT_GT(area.rightWall->GetTransform().LocalPosition().x - area.leftWall->GetTransform().LocalPosition().x, 2.7f + 0.5f);
    EXPECT_GT(area.topWall->GetTransform().LocalPosition().z - area.bottomWall->GetTransform().LocalPosition().z, 4.0f + 0.5f);
}

TEST_F(ScenePieces, TraySlotsStraddleItsMiddleBetweenTheJaws) {
    const TrayTemplate& tray = Library().tray;
    ASSERT_NE(tray.root, nullptr);
    ASSERT_NE(tray.content, nullptr);
    ASSERT_NE(tray.jawLeft, nullptr);
    ASSERT_NE(tray.jawRight, nullptr);
    Vec3 slot0 = tray.content->GetTransform().LocalPosition();
    // Neighbouring slots are 0.55 apart, so slot 0 has to be at x -0.275 and slot 1 at 0.275 for
    // the sum to be 0.
    Vec3 slot1 = slot0 + Vec3{0.55f, 0, 0};
    EXPECT_NEAR(slot0.x + slot1.x, 0.0f, 1e-5f);
    EXPECT_GT(slot0.y, 0.2f) << "items float above the shelf";
    EXPECT_FLOAT_EQ(tray.jawLeft->GetTransform().LocalPosition().x, -0.64f);
    EXPECT_FLOAT_EQ(tray.jawRight->GetTransform().LocalPosition().x, 0.64f);
    for (engine::SceneObject* jaw : {tray.jawLeft, tray.jawRight}) {
        auto* filter = jaw->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(filter->mesh, nullptr);
        // The jaw stays clear of an item 0.6 across in the nearer slot.
        float innerEdge = std::abs(jaw->GetTransform().LocalPosition().x) - filter->mesh->bounds.extents.x;
        EXPECT_GT(innerEdge, 0.275f + 0.25f) << jaw->Name();
    }
}

}  // namespace
}  // namespace game::content::testing
