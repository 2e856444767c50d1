/*
 * Checks that Scene::Instantiate turns a template tree into a live, separate copy. The tests build
 * a template, fill it with children, components, handles and tags, instantiate it, and then
 * compare the copy with its source. Handles that point into the template must point to the
 * matching part of the copy, and handles to other objects must stay as they are. Templates count
 * as inactive, so their components run no hooks and scene-wide searches pass over them.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "recording_component.h"

using namespace engine;

namespace {

// A component holding handles into its own template and outside it.
class Linker : public Component {
public:
    Ref<SceneObject> inside;
    Ref<Recorder> insideComponent;
    Ref<SceneObject> outside;
    std::vector<Ref<Transform>> many;
    int value = 0;
};

class Instancing : public testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports
    ManualClock clock;
    Engine engine{&clock};
    Scene& scene = engine.GetScene();
};

TEST_F(Instancing, CopiesTheTreeNamesAndFieldValues) {
    SceneObject& tmpl = scene.CreateTemplate("Apple");
    SceneObject& body = scene.CreateObject("Body", &tmpl.GetTransform());
    body.SetLayer(9);
    body.GetTransform().SetLocalPosition({1, 2, 3});
    body.AddComponent<Linker>().value = 42;
    // Only the leaf's own flag is switched off, so the test can tell a copied flag from the
    // template's inactive state, which the copy must not inherit.
    scene.CreateObject("Leaf", &body.GetTransform()).SetActive(false);

    SceneObject& copy = scene.Instantiate(tmpl);
    EXPECT_EQ(copy.Name(), "Apple(Clone)");
    Transform* copyBody = copy.GetTransform().FindChild("Body");
    ASSERT_NE(copyBody, nullptr);
    EXPECT_NE(copyBody, &body.GetTransform());
    EXPECT_EQ(copyBody->GetObject().Layer(), 9);
    EXPECT_EQ(copyBody->LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copyBody->GetObject().GetComponent<Linker>()->value, 42);
    Transform* leaf = copy.GetTransform().Find("Body/Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(leaf->GetObject().ActiveSelf());
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_FALSE(tmpl.ActiveInHierarchy());
    // The template's Linker was created first, so getting the copy's one proves that the search
    // skips templates.
    EXPECT_EQ(scene.FindObjectOfType<Linker>(), copyBody->GetObject().GetComponent<Linker>());
}

TEST_F(Instancing, RemapsHandlesIntoTheTemplateAndKeepsOthers) {
    SceneObject& outsider = scene.CreateObject("Outsider");
    SceneObject& tmpl = scene.CreateTemplate("Popup");
    SceneObject& button = scene.CreateObject("Button", &tmpl.GetTransform());
    auto& rec = button.AddComponent<Recorder>(&log, "button");
    auto& link = tmpl.AddComponent<Linker>();
    link.inside = &button;
    link.insideComponent = &rec;
    link.outside = &outsider;
    // One entry points to a child and one to the template's root, so remapping has to cover
    // vectors of handles and the root itself.
    link.many = {&button.GetTransform(), &tmpl.GetTransform()};
    EXPECT_TRUE(log.empty());  // templates never run

    SceneObject& copy = scene.Instantiate(tmpl);
    auto* copied = copy.GetComponent<Linker>();
    SceneObject* copyButton = &copy.GetTransform().FindChild("Button")->GetObject();
    EXPECT_EQ(copied->inside.Get(), copyButton);
    EXPECT_EQ(copied->insideComponent.Get(), copyButton->GetComponent<Recorder>());
    EXPECT_EQ(copied->outside.Get(), &outsider);
    ASSERT_EQ(copied->many.size(), 2u);
    EXPECT_EQ(copied->many[0].Get(), &copyButton->GetTransform());
    EXPECT_EQ(copied->many[1].Get(), &copy.GetTransform());
    // The copied Recorder keeps the log pointer and label, so it reports under the same name. One
    // create and one enable come from the copy alone, and there is no start because no frame has
    // run.
    EXPECT_EQ(log, (std::vector<std::string>{"button:create", "button:enable"}));
    // The template's own handles are untouched.
    EXPECT_EQ(link.inside.Get(), &button);
}

TEST_F(Instancing, PlacesTheCopyUnderAParentAtAPose) {
    SceneObject& board = scene.CreateObject("Board");
    board.GetTransform().SetPosition({10, 0, 0});
    SceneObject& tmpl = scene.CreateTemplate("Item");
    // The pose is in world space even with a parent: with the board at x = 10, a world x of 1
    // gives a local x of 1 - 10 = -9.
    SceneObject& copy = scene.Instantiate(tmpl, {1, 2, 3}, Quat::Euler(0, 90, 0), &board.GetTransform());
    EXPECT_EQ(copy.GetTransform().Parent(), &board.GetTransform());
    Vec3 p = copy.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.z, 3, 1e-5f);
    EXPECT_NEAR(copy.GetTransform().LocalPosition().x, -9, 1e-5f);
    EXPECT_NEAR(copy.GetTransform().EulerAngles().y, 90, 1e-3f);
}

}  // namespace

namespace {

// Tags travel with copies and group live objects wherever they sit.
TEST_F(Instancing, TagsAreCopiedAndFoundOnActiveObjectsOnly) {
    SceneObject& tmpl = scene.CreateTemplate("Spark");
    scene.CreateObject("Glow", &tmpl.GetTransform()).SetTag("Temporary");
    SceneObject& loose = scene.CreateObject("Loose");
    loose.SetTag("Temporary");
    SceneObject& hidden = scene.CreateObject("Hidden");
    hidden.SetTag("Temporary");
    // Hidden carries the tag but is inactive, so it must be missing from the result, just like the
    // template's own Glow.
    hidden.SetActive(false);
    scene.CreateObject("Plain");

    SceneObject& copy = scene.Instantiate(tmpl);
    SceneObject& copyGlow = copy.GetTransform().FindChild("Glow")->GetObject();
    EXPECT_TRUE(copyGlow.CompareTag("Temporary"));

    std::vector<SceneObject*> found = scene.FindGameObjectsWithTag("Temporary");
    // Comparing vectors also checks the order: loose was created before the copy and comes first.
    EXPECT_EQ(found, (std::vector<SceneObject*>{&loose, &copyGlow}));
}

}  // namespace
