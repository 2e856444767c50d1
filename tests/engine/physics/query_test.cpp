/*
 * Checks ray and sphere queries against two settled items and the floor beneath them. The
 * fixture's constructor places the items and lets them rest, and its helpers then build rays and a
 * midpoint from the current collider bounds. The tests vary ray length, layers and sphere radius.
 * The parameterized suite removes one item in several ways and expects queries to pass through the
 * place where it was.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

// Two items resting side by side on the walled floor.
class QueryTest : public PhysicsTest {
protected:
    // Both items come from the same template and start 0.3 to either side of x = 0. The three
    // seconds of settling must come last, because the helpers read live bounds and the tests
    // expect items at rest.
    QueryTest() {
        BuildArena(GetScene());
        auto templates = ItemTemplates(GetScene(), 3);
        left = &PlaceItem(GetScene(), *templates[1], {-0.3f, 0.3f, 0}, Quat::Identity());
        right = &PlaceItem(GetScene(), *templates[1], {0.3f, 0.3f, 0}, Quat::Identity());
        Seconds(3);
    }
    Bounds BoundsOf(SceneObject* item) { return item->GetComponent<Collider>()->GetBounds(); }
    Ray DownThrough(SceneObject* item) { return {BoundsOf(item).center + Vec3{0, 5, 0}, Vec3::Down()}; }
    // A point between the two items and how far each surface is from it.
    struct Gap {
        Vec3 middle;
        float toLeft, toRight;
    };
    // Halves the space between the facing sides of the two bounds, then casts a ray each way. The
    // rays are needed because a bounding box can reach further than the surface inside it, so half
    // the gap between the boxes may be less than the true distance.
    Gap Between() {
        Bounds a = BoundsOf(left), b = BoundsOf(right);
        Vec3 middle{(a.Max().x + b.Min().x) / 2, (a.center.y + b.center.y) / 2, (a.center.z + b.center.z) / 2};
        auto toLeft = Physics::Raycast({middle, Vec3::Left()}, Physics::kInfinity, LayerMask::GetMask({"Chess"}));
        auto toRight = Physics::Raycast({middle, Vec3::Right()}, Physics::kInfinity, LayerMask::GetMask({"Chess"}));
        // A fatal assertion can't be used in a function that returns a value. A miss gives
        // distance 0 instead, which the caller's check against 0.02 rejects.
        EXPECT_TRUE(toLeft && toRight);
        return {middle, toLeft ? toLeft->distance : 0, toRight ? toRight->distance : 0};
    }

    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
};

TEST_F(QueryTest, RayFromAboveHitsTheItemUnderItAndTheFloorElsewhere) {
    Ray ray = DownThrough(left);
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetObject(), left);
    EXPECT_NEAR(hit->point.y, BoundsOf(left).Max().y, 2e-3f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3f);
    // The ray points straight down, so its length to the hit equals the drop in height.
    EXPECT_NEAR(hit->distance, ray.origin.y - hit->point.y, 1e-4f);

    // x = 1, z = 1.5 is well away from the items near x = -0.3 and 0.3, so only the floor lies
    // below.
    auto floor = Physics::Raycast({{1, 5, 1.5f}, Vec3::Down()});
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->collider->Name(), "Plane");
    EXPECT_NEAR(floor->point.y, 0, 1e-4f);
}

TEST_F(QueryTest, RaycastAllReturnsEveryHitNearestFirst) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(DownThrough(left));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].collider->GetObject(), left);
    EXPECT_EQ(hits[1].collider->Name(), "Plane");
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(QueryTest, RayLengthAndLayerMaskLimitTheHits) {
    // The ray starts 5 above the item's centre, so a length of 1 ends in the air before reaching
    // it.
    EXPECT_FALSE(Physics::Raycast(DownThrough(left), 1.0f));

    // No step runs between the layer change and the casts, so queries must see the new layer at
    // once. The default mask skips this layer, and a mask of all layers still finds it.
    left->SetLayer(PhysicsLayer::kIgnoreRaycast);
    auto byDefault = Physics::Raycast(DownThrough(left));
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->collider->Name(), "Plane");
    auto asked = Physics::Raycast(DownThrough(left), Physics::kInfinity, LayerMask::kAllLayers);
    ASSERT_TRUE(asked);
    EXPECT_EQ(&asked->collider->GetObject(), left);

    auto onlyPlane = Physics::Raycast(DownThrough(right), Physics::kInfinity, LayerMask::GetMask({"Plane"}));
    ASSERT_TRUE(onlyPlane);
    EXPECT_EQ(onlyPlane->collider->Name(), "Plane");
}

TEST_F(QueryTest, SphereBetweenTwoCloseItemsFindsBothOnlyWhenItReachesThem) {
    auto [middle, toLeft, toRight] = Between();
    // Keeps the smaller radius used below positive: more than 0.02 less 0.005 leaves at least
    // 0.015.
    ASSERT_GT(std::min(toLeft, toRight), 0.02f);
    // With distances 0.03 and 0.04 the large sphere has radius 0.045 and touches both items, while
    // the small one has 0.025 and touches neither.
    const float reachBoth = std::max(toLeft, toRight) + 0.005f;
    const std::uint32_t chess = LayerMask::GetMask({"Chess"});
    std::vector<Collider*> both = Physics::OverlapSphere(middle, reachBoth, chess);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(&both[0]->GetObject(), left);
    EXPECT_EQ(&both[1]->GetObject(), right);
    EXPECT_TRUE(Physics::OverlapSphere(middle, std::min(toLeft, toRight) - 0.005f, chess).empty());

    // Leaves the item in place but takes it out of the mask, so the masked query loses it and the
    // unmasked one keeps it.
    right->SetLayer(PhysicsLayer::kTray);
    std::vector<Collider*> one = Physics::OverlapSphere(middle, reachBoth, chess);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(&one[0]->GetObject(), left);
    EXPECT_EQ(Physics::OverlapSphere(middle, reachBoth).size(), 2u) << "all layers by default";
}

struct Removal {
    const char* name;
    std::function<void(Scene&, SceneObject&)> apply;
};

// Each case gets a newly built fixture, so a removal can't affect the next case.
class RemovedBodyTest : public QueryTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovedBodyTest, NoLongerAnswersQueries) {
    // The ray and centre are taken before the removal, since afterwards the item or its collider
    // may no longer exist to be asked for bounds.
    Ray ray = DownThrough(left);
    Vec3 inside = BoundsOf(left).center;
    GetParam().apply(GetScene(), *left);
    Steps(1);
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Plane");
    // An empty result passes as well; what matters is that no collider named Model answers at the
    // old centre.
    for (Collider* c : Physics::OverlapSphere(inside, 0.01f)) EXPECT_NE(c->Name(), "Model");
}

// The last lambda turns each case's name into part of the test name, so names must be unique and
// hold only letters, digits or underscores. Two cases act on the item's parent, to show that
// removal reaches the collider below it.
INSTANTIATE_TEST_SUITE_P(
    Removals, RemovedBodyTest,
    ::testing::Values(
        Removal{"DestroyObject", [](Scene& s, SceneObject& o) { s.Destroy(o); }},
        Removal{"DestroyRoot", [](Scene& s, SceneObject& o) { s.Destroy(o.GetTransform().Parent()->GetObject()); }},
        Removal{"DestroyCollider", [](Scene& s, SceneObject& o) { s.DestroyImmediate(*o.GetComponent<Collider>()); }},
        Removal{"DisableCollider", [](Scene&, SceneObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }},
        Removal{"DeactivateObject", [](Scene&, SceneObject& o) { o.SetActive(false); }},
        Removal{"DeactivateParent", [](Scene&, SceneObject& o) { o.GetTransform().Parent()->GetObject().SetActive(false); }}),
    [](const ::testing::TestParamInfo<Removal>& param) { return param.param.name; });

}  // namespace
}  // namespace engine::physics_test
