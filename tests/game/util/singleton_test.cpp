/*
 * Checks which object a Singleton type settles on when there are several, none, or one that was
 * destroyed. Registry keeps the base OnCreate, which registers the first instance and removes
 * later ones, while OwnCreation overrides it and so loses both effects. Instance() then falls back
 * to searching the scene, and creates an object if it finds nothing.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "game/util/singleton.h"

using namespace engine;

namespace game {

// Relies on the base creation step.
class Registry : public Singleton<Registry> {};

// Declares its own creation step, which replaces the registration.
class OwnCreation : public Singleton<OwnCreation> {
public:
    void OnCreate() override { created = true; }
    bool created = false;
};

namespace {

class SingletonTest : public testing::Test {
protected:
    ManualClock clock;
    Engine engine{&clock};
    Scene& scene = engine.GetScene();
};

TEST_F(SingletonTest, FirstRegisteredWinsAndTheDuplicateDestroysItsObject) {
    auto& first = scene.CreateObject("One").AddComponent<Registry>();
    Ref<SceneObject> second = &scene.CreateObject("Two");
    second->AddComponent<Registry>();
    // The duplicate's object is checked after a frame, once its destruction has been carried out.
    engine.RunFrame(0.02);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Registry::Instance(), &first);
}

TEST_F(SingletonTest, CreatesAnObjectNamedAfterTheTypeWhenNoneExists) {
    Registry& made = Registry::Instance();
    EXPECT_EQ(made.GetObject().Name(), "Registry");
    EXPECT_EQ(&Registry::Instance(), &made);
    // The created instance must survive its first frame and not be taken for a duplicate of
    // itself.
    engine.RunFrame(0.02);
    EXPECT_EQ(&Registry::Instance(), &made);
}

TEST_F(SingletonTest, OwnCreationStepKeepsDuplicatesAndFindsTheFirstInTheScene) {
    auto& a = scene.CreateObject("A").AddComponent<OwnCreation>();
    auto& b = scene.CreateObject("B").AddComponent<OwnCreation>();
    engine.RunFrame(0.02);
    EXPECT_TRUE(a.created && b.created);
    EXPECT_EQ(scene.FindObjectsOfType<OwnCreation>().size(), 2u);
    EXPECT_EQ(&OwnCreation::Instance(), &a);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedOnTheNextRead) {
    Registry& first = Registry::Instance();
    scene.DestroyImmediate(first.GetObject());
    Registry& next = Registry::Instance();
    // The new object is checked for being active. Comparing addresses would prove nothing, as the
    // freed memory may be used again.
    EXPECT_TRUE(next.GetObject().ActiveInHierarchy());
    EXPECT_EQ(Registry::Existing(), &next);
}

}  // namespace
}  // namespace game
