/*
 * Checks coroutines run by a component: how they start, what they wait for and what ends them.
 * StartRoutine runs a Stepper routine up to its first wait, and the HeadlessDriver then plays
 * frames of 0.1 s that resume it when its wait is over. Each routine logs a word after a wait, so
 * the log shows how far it got. Routines belong to their component and end when it is disabled,
 * deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/scene/routine.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

class Stepper : public Component {
public:
    Log* log = nullptr;

    Routine Frames() {
        log->push_back("begin");
        co_await NextFrame();
        log->push_back("frame1");
        co_await NextFrame();
        log->push_back("frame2");
    }
    Routine Scaled(double seconds) {
        co_await WaitSeconds(seconds);
        log->push_back("scaled");
    }
    Routine Real(double seconds) {
        co_await WaitRealSeconds(seconds);
        log->push_back("real");
    }
    Routine Until(bool* flag) {
        // The lambda keeps a copy of the pointer, so the bool it points to must live until the
        // wait ends.
        co_await WaitUntil([flag] { return *flag; });
        log->push_back("until");
    }
    // Hides its own object mid-routine: the routine must stop safely.
    Routine HideSelf() {
        co_await NextFrame();
        GetObject().SetActive(false);
        // Deactivation does not cut the routine off in mid-step: it runs on to the next co_await,
        // so this entry is logged and the one after the wait is not.
        log->push_back("hidden");
        co_await NextFrame();
        log->push_back("never");
    }
};

class Routines : public testing::Test {
protected:
    Log log;  // outlives the engine, whose teardown still reports
    ManualClock clock;
    Engine engine{&clock};
    HeadlessDriver driver{engine, clock, 0.1};
    // Declared last because MakeStepper uses the engine and the log, which must be built first.
    Stepper& stepper = MakeStepper();

    Stepper& MakeStepper() {
        auto& s = engine.GetScene().CreateObject("S").AddComponent<Stepper>();
        s.log = &log;
        return s;
    }
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenOnceAFrame) {
    RoutineHandle h = stepper.StartRoutine(stepper.Frames());
    EXPECT_EQ(log, (Log{"begin"}));
    EXPECT_TRUE(h.Running());
    driver.RunFrames(1);
    EXPECT_EQ(log, (Log{"begin", "frame1"}));
    // One frame would finish the routine; the others show that a finished one adds nothing.
    driver.RunFrames(5);
    EXPECT_EQ(log, (Log{"begin", "frame1", "frame2"}));
    EXPECT_FALSE(h.Running());
}

TEST_F(Routines, ScaledWaitsHoldAtTimeScaleZeroRealWaitsDoNot) {
    stepper.StartRoutine(stepper.Scaled(0.25));
    stepper.StartRoutine(stepper.Real(0.25));
    engine.Time().SetTimeScale(0);
    // Ten frames are 1 s of real time, well past 0.25 s, but add no scaled time.
    driver.RunFrames(10);
    EXPECT_EQ(log, (Log{"real"}));
    engine.Time().SetTimeScale(1);
    driver.RunFrames(2);
    EXPECT_EQ(log, (Log{"real"}));  // 0.2 s of scaled time so far
    // The third frame brings scaled time to 0.3 s, past the 0.25 s wait.
    driver.RunFrames(1);
    EXPECT_EQ(log, (Log{"real", "scaled"}));
}

TEST_F(Routines, WaitUntilPollsEachFrame) {
    bool flag = false;
    stepper.StartRoutine(stepper.Until(&flag));
    driver.RunFrames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    driver.RunFrames(1);
    EXPECT_EQ(log, (Log{"until"}));
}

struct StopCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*stop)(Stepper&);
};

class RoutineOwnerStops : public Routines, public testing::WithParamInterface<StopCase> {};

TEST_P(RoutineOwnerStops, EndsItsRoutines) {
    RoutineHandle h = stepper.StartRoutine(stepper.Frames());
    GetParam().stop(stepper);
    // One of the cases has destroyed the stepper by now, so only the handle and the log may be
    // used from here on.
    driver.RunFrames(3);
    EXPECT_EQ(log, (Log{"begin"}));
    EXPECT_FALSE(h.Running());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineOwnerStops,
    testing::Values(StopCase{"disabled", [](Stepper& s) { s.SetEnabled(false); }},
                    StopCase{"deactivated", [](Stepper& s) { s.GetObject().SetActive(false); }},
                    StopCase{"parentDeactivated",
                             [](Stepper& s) {
                                 // The stepper's own active flag stays on here; only its new
                                 // parent goes inactive.
                                 auto& p = s.GetScene().CreateObject("P");
                                 s.GetTransform().SetParent(&p.GetTransform());
                                 p.SetActive(false);
                             }},
                    StopCase{"destroyed", [](Stepper& s) { s.GetScene().DestroyImmediate(s.GetObject()); }},
                    StopCase{"stopAll", [](Stepper& s) { s.StopAllRoutines(); }}),
    [](const testing::TestParamInfo<StopCase>& param) { return param.param.name; });

TEST_F(Routines, StopsSafelyWhenItDeactivatesItsOwnObject) {
    stepper.StartRoutine(stepper.HideSelf());
    driver.RunFrames(4);
    EXPECT_EQ(log, (Log{"hidden"}));
    // Reactivating the object must not revive a routine that was stopped.
    stepper.GetObject().SetActive(true);
    driver.RunFrames(2);
    EXPECT_EQ(log, (Log{"hidden"}));
}

TEST_F(Routines, DelayedCallsRunOnceUnlessTheOwnerGoes) {
    int calls = 0;
    InvokeAfter(stepper, 0.3, [&] { ++calls; });
    driver.RunFrames(2);
    EXPECT_EQ(calls, 0);
    // That makes 0.7 s in all, enough for a repeating call to fire twice.
    driver.RunFrames(5);
    EXPECT_EQ(calls, 1);
    InvokeAfter(stepper, 0.3, [&] { ++calls; }, /*unscaled=*/true);
    // Disabling the owner cancels the pending call, though the 1 s that follows would cover its
    // delay.
    stepper.SetEnabled(false);
    driver.RunFrames(10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
