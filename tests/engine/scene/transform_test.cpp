/*
 * Checks the transform hierarchy and the lookups built on it, using a bare Scene without an engine
 * or frames. The first tests set local or world poses and read back the other form, before and
 * after a change of parent. The rest check sibling order, path searches and component searches,
 * including which of them skip inactive objects.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"

using namespace engine;

namespace {

// The tolerance absorbs float rounding from rotations and divisions.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesParents) {
    Scene scene;
    Transform& parent = scene.CreateObject("P").GetTransform();
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = scene.CreateObject("C", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    // In numbers: (0, 0, 1) becomes (2, 0, 0), and the parent's position adds (1, 0, 0).
    ExpectNear(child.Position(), {3, 0, 0});  // +Z turned to +X, doubled
    child.SetPosition({1, 4, 0});
    // The way back: (1, 4, 0) less the parent's (1, 0, 0) is (0, 4, 0), halved by its scale.
    ExpectNear(child.LocalPosition(), {0, 2, 0});
    child.SetRotation(Quat::Identity());
    // Cancelling the parent's 90 degrees takes -90, which is reported as 270.
    ExpectNear(child.LocalEulerAngles(), {0, 270, 0});
}

TEST(Transform, ReparentingKeepsOrDropsTheWorldPose) {
    Scene scene;
    Transform& a = scene.CreateObject("A").GetTransform();
    a.SetPosition({5, 0, 0});
    a.SetLocalScale({2, 1, 1});
    Transform& item = scene.CreateObject("Item").GetTransform();
    item.SetPosition({6, 1, 0});
    item.SetParent(&a);
    ExpectNear(item.Position(), {6, 1, 0});
    // World x of 6 less 5, divided by the parent's scale of 2, gives 0.5.
    ExpectNear(item.LocalPosition(), {0.5f, 1, 0});
    ExpectNear(item.LossyScale(), {1, 1, 1});
    Transform& b = scene.CreateObject("B").GetTransform();
    b.SetPosition({0, 10, 0});
    item.SetParent(&b, false);
    // With false the local (0.5, 1, 0) is kept, so the item moves to B's position plus that
    // offset.
    ExpectNear(item.Position(), {0.5f, 11, 0});
    item.SetParent(&item);  // refused: a cycle
    EXPECT_EQ(item.Parent(), &b);
}

TEST(Transform, SiblingOrderAndLookups) {
    Scene scene;
    Transform& root = scene.CreateObject("Canvas").GetTransform();
    Transform& x = scene.CreateObject("X", &root).GetTransform();
    Transform& y = scene.CreateObject("Y", &root).GetTransform();
    Transform& z = scene.CreateObject("Z", &y).GetTransform();
    EXPECT_EQ(y.SiblingIndex(), 1);
    y.SetAsFirstSibling();
    EXPECT_EQ(root.Child(0), &y);
    EXPECT_EQ(x.SiblingIndex(), 1);
    EXPECT_EQ(root.FindChild("X"), &x);
    EXPECT_EQ(root.FindChild("Z"), nullptr);  // direct children only
    EXPECT_EQ(root.Find("Y/Z"), &z);
    EXPECT_EQ(root.Find("Y/Q"), nullptr);
    // A scene path starts with the root object's name, while Transform::Find starts at its
    // children.
    EXPECT_EQ(scene.Find("Canvas/Y/Z"), &z.GetObject());
    z.GetObject().SetActive(false);
    EXPECT_EQ(scene.Find("Canvas/Y/Z"), nullptr);  // the scene finds active objects only
}

class Tag : public Component {};
class SpecialTag : public Tag {};

TEST(Components, LookupsFindSubclassesDepthFirstSelfFirst) {
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& a = scene.CreateObject("A", &root.GetTransform());
    SceneObject& a1 = scene.CreateObject("A1", &a.GetTransform());
    SceneObject& b = scene.CreateObject("B", &root.GetTransform());
    // The deeper match sits in the first child's subtree, so a breadth-first search would wrongly
    // return B's component.
    auto& deep = a1.AddComponent<SpecialTag>();
    auto& shallow = b.AddComponent<Tag>();
    EXPECT_EQ(root.GetComponentInChildren<Tag>(), &deep);  // A's subtree comes before B
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Tag>(), &shallow);
    EXPECT_EQ(root.GetComponentInChildren<Tag>(true), &deep);
    EXPECT_EQ(root.GetComponentsInChildren<Tag>(true).size(), 2u);
    // The search upwards also starts with the object itself.
    EXPECT_EQ(a1.GetComponentInParent<Tag>(), &deep);
    EXPECT_EQ(b.GetComponent<SpecialTag>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Tag>(), &shallow);  // the inactive one is skipped
}

}  // namespace
