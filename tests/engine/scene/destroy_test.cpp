/*
 * Checks when destroyed objects and components disappear: Destroy waits for the end of the running
 * frame, while DestroyImmediate acts within the call. The tests hold Ref handles across the
 * destruction, because a Ref turns empty with its target where a plain reference would dangle.
 * Recorder components write their hooks to the fixture's log, which shows what still ran and in
 * which order.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "recording_component.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

class Destroying : public testing::Test {
protected:
    Log log;  // outlives the engine, whose teardown still reports
    ManualClock clock;
    // Members are torn down in reverse order, so the engine goes before the clock whose address it
    // was given.
    Engine engine{&clock};
    Scene& scene = engine.GetScene();
};

TEST_F(Destroying, TakesEffectAtTheEndOfTheFrame) {
    SceneObject& o = scene.CreateObject("A");
    Ref<SceneObject> handle = &o;
    Ref<Recorder> rec = &o.AddComponent<Recorder>(&log, "a");
    scene.Destroy(o);
    EXPECT_TRUE(handle);  // still there for the rest of the frame
    EXPECT_NE(scene.Find("A"), nullptr);
    engine.RunFrame(0.01);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rec);
    EXPECT_EQ(scene.Find("A"), nullptr);
    EXPECT_EQ(log.back(), "a:destroy");
}

TEST_F(Destroying, ImmediateFormEmptiesHandlesOfTheWholeSubtreeAtOnce) {
    SceneObject& parent = scene.CreateObject("P");
    SceneObject& child = scene.CreateObject("C", &parent.GetTransform());
    Ref<SceneObject> childHandle = &child;
    Ref<Transform> childTransform = &child.GetTransform();
    Ref<Recorder> rec = &child.AddComponent<Recorder>(&log, "c");
    scene.DestroyImmediate(parent);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(childTransform);
    EXPECT_FALSE(rec);
    EXPECT_EQ(childHandle, nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(Destroying, ComponentAloneLeavesItsObject) {
    SceneObject& o = scene.CreateObject("A");
    Ref<Recorder> rec = &o.AddComponent<Recorder>(&log, "a");
    scene.Destroy(*rec);
    engine.RunFrame(0.01);
    EXPECT_FALSE(rec);
    // Using o after the frame is valid only because Destroy was given the component and not its
    // object.
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(&o.GetTransform(), o.GetComponent<Transform>());
}

// Destroys another object from its own update, while the scene iterates.
class Killer : public Component {
public:
    Ref<SceneObject> victim;
    void OnUpdate() override {
        // The handle is empty once the victim is gone, so later updates skip the call instead of
        // dereferencing nothing.
        if (victim) GetScene().DestroyImmediate(*victim);
    }
};

TEST_F(Destroying, DestroyingDuringUpdatesSkipsTheDestroyed) {
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    a.AddComponent<Killer>().victim = &b;
    b.AddComponent<Recorder>(&log, "b");
    // 0.01 s is too short for a physics step, so no b:fixed appears, while b:start does because
    // starts run before the updates.
    engine.RunFrame(0.01);
    // B was destroyed by A's update before its own: no update, no late update.
    EXPECT_EQ(log, (Log{"b:create", "b:enable", "b:start", "b:disable", "b:destroy"}));
}

}  // namespace
