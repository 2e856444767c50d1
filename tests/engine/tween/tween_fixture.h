#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

namespace tween_test {

// A component holding plain values for the generic tweens.
class Gauge : public engine::Component {
public:
    float value = 0;
    engine::Color color = engine::Color::White();
};

// A real engine with a tween runner, driven frame by frame. Frames of 1/16 s
// keep every time sum exact in float, so timings can be asserted to the frame.
class TweenTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 16.0;

    TweenTest() : engine_(&clock_), tweens_(engine_), driver_(engine_, clock_, kFrame) {}

    engine::Transform& NewTransform(const std::string& name = "Item") {
        return engine_.GetScene().CreateObject(name).GetTransform();
    }
    engine::Transform& NewChild(engine::Transform& parent) {
        return engine_.GetScene().CreateObject("Child", &parent).GetTransform();
    }
    void Frames(int n) { driver_.RunFrames(n); }
    void SetTimeScale(float s) { engine_.Time().SetTimeScale(s); }

    engine::ManualClock clock_;
    engine::Engine engine_;
    engine::TweenRunner tweens_;
    engine::HeadlessDriver driver_;
    std::vector<std::string> log_;
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tween_test
