/*
 * Checks how the loop cuts frame time into fixed physics steps of 0.02 s and in which order it
 * calls systems and components. Frames are run by hand with chosen lengths, so the results do not
 * depend on real time. The probe system and the probe component write to one shared list, which
 * makes their relative order visible.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"

using namespace engine;

namespace {

// Counts physics steps and records where each system hook falls in a frame.
class ProbeSystem : public EngineSystem {
public:
    int steps = 0;
    std::vector<std::string> order;
    void PhysicsStep(float step) override {
        ++steps;
        EXPECT_FLOAT_EQ(step, 0.02f);
        // Inside a physics step the engine's delta time is the fixed step, not the length of the
        // frame.
        EXPECT_FLOAT_EQ(GameTime().DeltaTime(), 0.02f);
        order.push_back("physics");
    }
    void AfterPhysicsStep() override { order.push_back("triggers"); }
    void Animate() override { order.push_back("animate"); }
    void Render() override { order.push_back("render"); }
};

class Probe : public Component {
public:
    // Must be set before the first frame, since the hooks use it without a null check. It points
    // into the ProbeSystem, which has to outlive the frames.
    std::vector<std::string>* order = nullptr;
    void OnFixedUpdate() override { order->push_back("fixed"); }
    void OnUpdate() override { order->push_back("update"); }
    void OnLateUpdate() override { order->push_back("late"); }
};

struct StepCase {
    // Real seconds for each frame in turn; expectedSteps is the total over all of them.
    std::vector<double> frames;
    float timeScale;
    int expectedSteps;
};

class PhysicsSteps : public testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, FollowScaledTimeWithTheCatchUpCap) {
    ManualClock clock;
    Engine engine(&clock);
    ProbeSystem probe;
    engine.AddSystem(probe);
    // Set before the first frame so that the scale applies to the whole run.
    engine.Time().SetTimeScale(GetParam().timeScale);
    for (double dt : GetParam().frames) engine.RunFrame(dt);
    EXPECT_EQ(probe.steps, GetParam().expectedSteps);
}

// Steps are the scaled, capped time divided by 0.02. The hitch of 1 s is cut to 0.333 s, which
// holds 16 whole steps, and at half speed four frames of 0.02 s give 0.04 s, so 2 steps.
INSTANTIATE_TEST_SUITE_P(
    Frames, PhysicsSteps,
    testing::Values(StepCase{{0.02, 0.02, 0.02}, 1, 3},                       // exact steps, no rounding loss
                    StepCase{std::vector<double>(60, 1.0 / 60), 1, 50},       // one second at 60 fps
                    StepCase{{0.01, 0.01, 0.01, 0.01}, 1, 2},                 // half steps accumulate
                    StepCase{{1.0}, 1, 16},                                   // a long hitch: 0.333 s at most
                    StepCase{{0.02, 0.02, 0.02, 0.02}, 0.5f, 2},              // slow motion
                    StepCase{std::vector<double>(30, 1.0 / 30), 0, 0}));      // paused

TEST(FrameLoop, RunsStepsInTheEngineOrder) {
    ManualClock clock;
    Engine engine(&clock);
    ProbeSystem probe;
    engine.AddSystem(probe);
    auto& c = engine.GetScene().CreateObject("P").AddComponent<Probe>();
    c.order = &probe.order;
    // 0.04 s holds two fixed steps, so the physics group runs twice before the single update,
    // animate, late and render.
    engine.RunFrame(0.04);
    EXPECT_EQ(probe.order, (std::vector<std::string>{"fixed", "physics", "triggers", "fixed", "physics", "triggers",
                                                     "update", "animate", "late", "render"}));
}

TEST(FrameLoop, TimeScaleAffectsScaledTimeOnly) {
    ManualClock clock;
    Engine engine(&clock);
    // Each driven frame moves the clock by 0.1 s. Four frames make 0.4 s unscaled and, at half
    // speed, 0.2 s scaled.
    HeadlessDriver driver(engine, clock, 0.1);
    engine.Time().SetTimeScale(0.5f);
    driver.RunFrames(4);
    EXPECT_NEAR(engine.Time().Time(), 0.2, 1e-9);
    EXPECT_NEAR(engine.Time().UnscaledTime(), 0.4, 1e-9);
    EXPECT_FLOAT_EQ(engine.Time().DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine.Time().UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(clock.MonotonicSeconds(), 0.4, 1e-9);
    EXPECT_EQ(engine.Time().FrameCount(), 4);
}

}  // namespace
