/*
 * Tests the rotation shake by its size rather than its direction: each frame is reduced to the
 * angle between the current and the resting rotation. The tests check that a pass returns to rest,
 * that the swings keep within their strength or fade, and that completing an endless shake
 * restores the start. A last test runs whole engines of its own to show that a shake repeats
 * exactly and draws nothing from the game's random numbers.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/quat.h"
#include "engine/random/game_random.h"
#include "tests/engine/tween/tween_fixture.h"

using engine::Quat;
using engine::Tweens;

namespace tween_test {
namespace {

// In degrees, for each Euler component.
constexpr float kStrength = 5;

class Shakes : public TweenTest {
protected:
    // Degrees away from `rest` each frame for `frames` frames.
    std::vector<float> Trace(engine::Transform& t, Quat rest, int frames) {
        std::vector<float> angles;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            angles.push_back(Quat::Angle(rest, t.LocalRotation()));
        }
        return angles;
    }
};

TEST_F(Shakes, EndlessShakeSwingsWithinItsStrengthAndRestsAtTheStartBetweenPasses) {
    auto& t = NewTransform();
    const Quat rest = Quat::Euler(0, 0, 30);
    t.SetLocalRotation(rest);
    // 0.5 s a pass = 8 frames; 10 swings a second.
    Tweens::ShakeRotation(t, 0.5f, kStrength, 10, 90, true).SetLoops(-1);
    const std::vector<float> angles = Trace(t, rest, 24);
    // The eighth frame of each pass is its end, where the rotation must be back at rest. The seven
    // before it must show a real swing, or a shake that did nothing would pass.
    for (int pass = 0; pass < 3; ++pass) {
        auto first = angles.begin() + pass * 8;
        EXPECT_NEAR(first[7], 0.0f, 1e-3f) << "pass " << pass << " ends on the start rotation";
        EXPECT_GT(*std::max_element(first, first + 7), 1.0f) << "pass " << pass << " shakes";
    }
    // Each Euler component stays within the strength, so the turn within √3 of it.
    for (float a : angles) EXPECT_LE(a, kStrength * std::sqrt(3.0f) + 1e-3f);
}

TEST_F(Shakes, FadeOutDiesDownWhileAFullShakeKeepsItsStrength) {
    // 7 swings in 8 frames: the frames land on the swings.
    auto trace = [this](bool fadeOut) {
        auto& t = NewTransform();
        Tweens::ShakeRotation(t, 0.5f, kStrength, 14, 90, fadeOut);
        return Trace(t, Quat::Identity(), 8);
    };
    const std::vector<float> fading = trace(true);
    EXPECT_NEAR(fading[0], kStrength, 0.1f);
    // With fade-out, swing i of 7 has (7 - i) / 7 of the strength: 5 degrees at first, about 2.86
    // on the fourth and 0.71 on the last.
    EXPECT_NEAR(fading[3], kStrength * 4 / 7, 0.1f);
    EXPECT_NEAR(fading[6], kStrength / 7, 0.1f);
    const std::vector<float> full = trace(false);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(full[static_cast<std::size_t>(i)], kStrength, 0.1f) << "swing " << i;
    EXPECT_NEAR(full[7], 0.0f, 1e-3f);
}

// An endless shake is stopped three frames into a pass. Its end value is the rotation it started
// from, so completing it must undo the current swing.
TEST_F(Shakes, KillingWithCompleteLandsOnTheStartRotation) {
    auto& t = NewTransform();
    t.SetLocalRotation(Quat::Euler(10, 20, 30));
    Tweens::ShakeRotation(t, 0.4f, kStrength, 10, 90, true).SetLoops(-1);
    Frames(3);
    EXPECT_GT(Quat::Angle(Quat::Euler(10, 20, 30), t.LocalRotation()), 0.1f);
    Tweens::Kill(t, true);
    EXPECT_LT(Quat::Angle(Quat::Euler(10, 20, 30), t.LocalRotation()), 1e-3f);
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

// The angles of one shake in a fresh engine of its own.
std::vector<float> ShakeInFreshEngine() {
    // Each object refers to those declared before it. They are destroyed in reverse order, so the
    // clock outlasts the engine that points at it.
    engine::ManualClock clock;
    engine::Engine eng(&clock);
    engine::TweenRunner runner(eng);
    engine::HeadlessDriver driver(eng, clock, 1.0 / 16.0);
    auto& t = eng.GetScene().CreateObject("Item").GetTransform();
    Tweens::ShakeRotation(t, 0.5f, kStrength, 10, 90, true);
    std::vector<float> angles;
    for (int i = 0; i < 8; ++i) {
        driver.RunFrames(1);
        angles.push_back(Quat::Angle(Quat::Identity(), t.LocalRotation()));
    }
    return angles;
}

TEST(ShakeRandom, SwingsAreTheSameEachRunAndLeaveTheGameRandomAlone) {
    engine::SeedGameRandom(7);
    const std::vector<float> first = ShakeInFreshEngine();
    engine::Random expected(7);
    // The shake has already run, so this matches the first number of a fresh generator with the
    // same seed only if the shake drew none. The check itself draws one, so the second shake
    // starts from a different game random state and still has to give the same angles.
    EXPECT_EQ(engine::GameRandom().NextUInt(), expected.NextUInt());
    EXPECT_EQ(ShakeInFreshEngine(), first);
}

}  // namespace
}  // namespace tween_test
