/*
 * Pins down which component hooks run, when, and in what order, from creation to teardown.
 * Recorder components append their hooks to a log, and the tests change active or enabled state,
 * run frames and compare the whole log, so an extra or misplaced hook fails too. Logs are cleared
 * between phases to keep each comparison to one step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/loop/engine.h"
#include "engine/time/clock.h"
#include "recording_component.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

class Lifecycle : public testing::Test {
protected:
    Log log;  // outlives the engine, whose teardown still reports
    ManualClock clock;
    Engine engine{&clock};
    Scene& scene = engine.GetScene();

    // The default of 0.02 s is one physics step, so a frame gives one fixed update; tests that
    // want a frame without one pass 0.01.
    void Frame(double dt = 0.02) { engine.RunFrame(dt); }
};

TEST_F(Lifecycle, RunsHooksInFrameOrder) {
    SceneObject& o = scene.CreateObject("A");
    o.AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (Log{"a:create", "a:enable"}));  // at once on an active object
    log.clear();
    Frame(0.02);  // exactly one physics step
    EXPECT_EQ(log, (Log{"a:start", "a:fixed", "a:update", "a:late"}));
    log.clear();
    o.SetActive(false);
    o.SetActive(true);
    scene.DestroyImmediate(o);
    EXPECT_EQ(log, (Log{"a:disable", "a:enable", "a:disable", "a:destroy"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForTheirFirstActivation) {
    SceneObject& parent = scene.CreateObject("Parent");
    // The parent is switched off before the Recorder exists, so even the create hook has to wait.
    parent.SetActive(false);
    SceneObject& child = scene.CreateObject("Child", &parent.GetTransform());
    child.AddComponent<Recorder>(&log, "c");
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"c:create", "c:enable"}));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotEnabledOrUpdated) {
    SceneObject& o = scene.CreateObject("A");
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>(&log, "a");
    // Disabling before the first activation separates the two states: activation alone brings
    // create, and enable and start wait for SetEnabled(true).
    r.SetEnabled(false);
    o.SetActive(true);
    Frame();
    EXPECT_EQ(log, (Log{"a:create"}));
    log.clear();
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(log, (Log{"a:enable", "a:start", "a:fixed", "a:update", "a:late"}));
}

// Adds a Recorder to its object during its first update.
class Spawner : public Component {
public:
    Spawner() = default;
    explicit Spawner(Log* log) : log_(log) {}
    void OnUpdate() override {
        // The flag stops a second Recorder from being added on the next frame.
        if (!spawned_) GetObject().AddComponent<Recorder>(log_, "late-comer");
        spawned_ = true;
    }

private:
    Log* log_ = nullptr;
    bool spawned_ = false;
};

TEST_F(Lifecycle, ComponentAddedDuringAFrameStartsOnTheNextFrame) {
    SceneObject& o = scene.CreateObject("A");
    o.AddComponent<Spawner>(&log);
    Frame(0.01);  // no physics step this frame
    EXPECT_EQ(log, (Log{"late-comer:create", "late-comer:enable"}));
    log.clear();
    // The two frames add up to 0.01 + 0.01 = 0.02 s, one physics step, hence the fixed entry here.
    Frame(0.01);
    EXPECT_EQ(log, (Log{"late-comer:start", "late-comer:fixed", "late-comer:update", "late-comer:late"}));
}

TEST_F(Lifecycle, AppPauseAndFocusReachEveryComponent) {
    scene.CreateObject("A").AddComponent<Recorder>(&log, "a");
    SceneObject& b = scene.CreateObject("B");
    // A disabled component still hears pause and focus changes.
    b.AddComponent<Recorder>(&log, "b").SetEnabled(false);
    log.clear();
    engine.SetAppPaused(true);
    engine.SetAppFocused(false);
    engine.SetAppPaused(false);
    EXPECT_EQ(log, (Log{"a:pause", "b:pause", "a:blur", "b:blur", "a:resume", "b:resume"}));
}

TEST(SceneTeardown, DisablesAndDestroysEverything) {
    Log log;
    {
        // The inner scope ends the scene before the log is checked; the child is torn down before
        // its parent.
        Scene scene;
        SceneObject& parent = scene.CreateObject("P");
        parent.AddComponent<Recorder>(&log, "p");
        scene.CreateObject("C", &parent.GetTransform()).AddComponent<Recorder>(&log, "c");
    }
    EXPECT_EQ(log, (Log{"p:create", "p:enable", "c:create", "c:enable", "c:disable", "c:destroy", "p:disable",
                        "p:destroy"}));
}

}  // namespace
