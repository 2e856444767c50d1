/*
 * Covers tweens on a transform's position, rotation and scale, moves along paths, and the generic
 * form that works through a getter and a setter. The tests step frames of 1/16 s and compare the
 * value at a known fraction of the duration with one worked out by hand. Most use a linear ease so
 * that time and distance match. Final values are often compared exactly, because a finished tween
 * has to land on its end value without rounding error.
 */
#include <algorithm>
#include <array>

#include "tests/engine/tween/tween_fixture.h"

using engine::Ease;
using engine::PathType;
using engine::Quat;
using engine::RotateMode;
using engine::Tweens;
using engine::Vec3;

namespace tween_test {
namespace {

class TransformTweens : public TweenTest {};

// A duration of 0.3 s is 4.8 frames, so the end falls between two frames. Three frames are too
// few, and the extra ones afterwards must neither overshoot nor complete again.
TEST_F(TransformTweens, MoveLandsExactlyOnItsEndAndCompletesOnce) {
    auto& t = NewTransform();
    t.SetPosition({0.1f, 0.2f, 0.3f});
    int completions = 0;
    Tweens::Move(t, {0.7f, -1.3f, 2.9f}, 0.3f).OnComplete([&] { ++completions; });
    Frames(3);
    EXPECT_EQ(completions, 0);
    EXPECT_NE(t.Position(), Vec3(0.7f, -1.3f, 2.9f));
    Frames(10);
    EXPECT_EQ(t.Position(), Vec3(0.7f, -1.3f, 2.9f));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

TEST_F(TransformTweens, DefaultEaseIsOutQuad) {
    auto& t = NewTransform();
    Tweens::LocalMove(t, {8, 0, 0}, 1.0f);
    Frames(8);  // half way in time
    // OutQuad at half time is 0.75, and 0.75 * 8 = 6. A linear ease would give 4.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 6.0f);
    Tweens::Kill(t);
    Tweens::LocalMove(t, {16, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(8);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 11.0f);  // from 6, half of the way to 16
}

// The target is a world position, so under a parent at x = 10 the child's local x stays 0.
TEST_F(TransformTweens, WorldMoveUnderAMovedParent) {
    auto& parent = NewTransform("Parent");
    parent.SetPosition({10, 0, 0});
    auto& child = NewChild(parent);
    Tweens::Move(child, {10, 5, 0}, 0.5f);
    Frames(8);
    ExpectNear(child.Position(), {10, 5, 0});
    ExpectNear(child.LocalPosition(), {0, 5, 0});
}

TEST_F(TransformTweens, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
    auto& t = NewTransform();
    Tweens::LocalMove(t, {10, 0, 0}, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(t.LocalPosition().x, 0.0f);
    t.SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
    Frames(2);                      // the delay ends exactly now
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
    Frames(4);  // half of the tween
    // Half way from 4 to 10. Had the start been read when the tween was made, this would be 5.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 7.0f);
    Frames(4);
    EXPECT_EQ(t.LocalPosition().x, 10.0f);
}

// The parent's scale of 2 must not enter the result. The single-number form sets all three
// components.
TEST_F(TransformTweens, ScaleTargetsTheLocalScale) {
    auto& parent = NewTransform("Parent");
    parent.SetLocalScale({2, 2, 2});
    auto& child = NewChild(parent);
    Tweens::Scale(child, {1.1f, 1.15f, 0.0f}, 0.2f);
    Frames(4);
    EXPECT_EQ(child.LocalScale(), Vec3(1.1f, 1.15f, 0.0f));
    Tweens::Scale(child, 0.5f, 0.1f);
    Frames(2);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
}

// Both tweens see the same eight frames at time scale 0, and only the one with SetUpdate(true)
// advances. The other loses nothing and runs its full length once the scale is back at 1.
TEST_F(TransformTweens, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    auto& scaled = NewTransform("Scaled");
    auto& unscaled = NewTransform("Unscaled");
    Tweens::LocalMove(scaled, {1, 0, 0}, 0.5f);
    Tweens::LocalMove(unscaled, {1, 0, 0}, 0.5f).SetUpdate(true);
    SetTimeScale(0);
    Frames(8);
    EXPECT_EQ(scaled.LocalPosition().x, 0.0f);
    EXPECT_EQ(unscaled.LocalPosition().x, 1.0f);
    SetTimeScale(1);
    Frames(8);
    EXPECT_EQ(scaled.LocalPosition().x, 1.0f);
}

// Eight frames of tween time take sixteen real ones at half speed, so frame 15 must still be too
// early.
TEST_F(TransformTweens, HalfTimeScaleHalvesTheSpeed) {
    auto& t = NewTransform();
    bool done = false;
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f).OnComplete([&] { done = true; });
    SetTimeScale(0.5f);
    Frames(15);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(TransformTweens, RotateGoesTheShortWay) {
    auto& t = NewTransform();
    t.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(t, {0, 20, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(8);
    // The short way from 350 to 20 is 30 degrees through 0, so the middle is 5. Blending the plain
    // numbers would pass through 185.
    EXPECT_NEAR(Quat::Angle(t.Rotation(), Quat::Euler(0, 5, 0)), 0.0f, 0.05f);
    Frames(8);
    EXPECT_NEAR(Quat::Angle(t.Rotation(), Quat::Euler(0, 20, 0)), 0.0f, 1e-3f);
}

TEST_F(TransformTweens, BeyondThreeSixtySpinsAFullTurn) {
    auto& t = NewTransform();
    // A turn of 360 degrees ends on the rotation it started from, so the short way would not move
    // at all. This mode runs through the angle itself, a quarter turn every four frames.
    Tweens::LocalRotate(t, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_NEAR(t.LocalEulerAngles().z, 90.0f, 0.01f);
    Frames(4);
    EXPECT_NEAR(t.LocalEulerAngles().z, 180.0f, 0.01f);
    Frames(4);
    EXPECT_NEAR(t.LocalEulerAngles().z, 270.0f, 0.01f);
    Frames(4);
    // Compared as a rotation, because a full turn may read back as either 0 or 360 degrees.
    EXPECT_NEAR(Quat::Angle(t.LocalRotation(), Quat::Identity()), 0.0f, 1e-3f);
}

TEST_F(TransformTweens, RelativeRotationAddsToTheStart) {
    auto& t = NewTransform();
    t.SetLocalEulerAngles({0, 0, 30});
    Tweens::LocalRotate(t, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    Frames(8);
    // Start 30 plus half of 360.
    EXPECT_NEAR(t.LocalEulerAngles().z, 210.0f, 0.01f);
}

TEST_F(TransformTweens, RelativeMoveAddsToTheStart) {
    auto& t = NewTransform();
    t.SetLocalPosition({1, 2, 3});
    Tweens::LocalMove(t, {0, 300, 0}, 0.25f).SetRelative();
    Frames(4);
    EXPECT_EQ(t.LocalPosition(), Vec3(1, 302, 3));
}

TEST_F(TransformTweens, LinearPathVisitsEveryPointAtConstantSpeed) {
    auto& t = NewTransform();
    // Legs of length 3 then 1: the corner is three quarters of the way.
    const std::array<Vec3, 2> points = {Vec3{3, 0, 0}, Vec3{3, 1, 0}};
    // The path begins at the transform's current position, here the origin, which is not among the
    // points. The total length of 4 over 16 frames gives 0.25 units a frame, so the corner comes
    // on frame 12.
    Tweens::Path(t, points, 1.0f).SetEase(Ease::Linear);
    Frames(4);
    ExpectNear(t.Position(), {1, 0, 0});
    Frames(8);
    ExpectNear(t.Position(), {3, 0, 0});
    Frames(2);
    ExpectNear(t.Position(), {3, 0.5f, 0});
    Frames(2);
    EXPECT_EQ(t.Position(), Vec3(3, 1, 0));
}

TEST_F(TransformTweens, CatmullRomPathIsSmoothAndPassesThroughItsPoints) {
    auto& t = NewTransform();
    t.SetLocalPosition({0, 0, 0});
    const std::array<Vec3, 2> points = {Vec3{-80, -30, 0}, Vec3{200, 400, 0}};
    Tweens::LocalPath(t, points, 1.0f, PathType::CatmullRom, 10).SetEase(Ease::Linear);
    float closestToMiddle = 1e9f;
    Vec3 previous = t.LocalPosition();
    float longestStep = 0;
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        // Frames need not land on the middle point itself, so the test only asks that one comes
        // within about a step of it.
        closestToMiddle = std::min(closestToMiddle, Vec3::Distance(t.LocalPosition(), {-80, -30, 0}));
        longestStep = std::max(longestStep, Vec3::Distance(t.LocalPosition(), previous));
        previous = t.LocalPosition();
        EXPECT_EQ(t.LocalPosition().z, 0.0f);
    }
    EXPECT_EQ(t.LocalPosition(), Vec3(200, 400, 0));
    // Constant speed: 16 equal steps of a path of about 620 units.
    EXPECT_LT(closestToMiddle, 45.0f);
    // An even step is about 620 / 16 = 39 units. Uneven speed along the curve would push some step
    // over the limit.
    EXPECT_LT(longestStep, 45.0f);
}

// A single frame must be enough both to write the end value and to run the completion.
TEST_F(TransformTweens, ZeroDurationJumpsOnTheNextFrame) {
    auto& t = NewTransform();
    int completions = 0;
    Tweens::LocalMove(t, {5, 0, 0}, 0.0f).OnComplete([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(t.LocalPosition().x, 5.0f);
    EXPECT_EQ(completions, 1);
}

class ValueTweens : public TweenTest {};

// Two tweens share one component and run side by side, each through its own getter and setter.
// Half way, the float is at 3 between 2 and 4, and alpha has dropped to 0.5.
TEST_F(ValueTweens, GenericFloatAndColorTweensGoThroughGetterAndSetter) {
    auto& gauge = engine_.GetScene().CreateObject("Gauge").AddComponent<Gauge>();
    gauge.value = 2;
    Tweens::To<float>(gauge, [&] { return gauge.value; }, [&](float v) { gauge.value = v; }, 4.0f, 0.5f)
        .SetEase(Ease::Linear);
    Tweens::To<engine::Color>(
        gauge, [&] { return gauge.color; }, [&](engine::Color c) { gauge.color = c; },
        engine::Color(1, 1, 1, 0), 0.5f)
        .SetEase(Ease::Linear);
    Frames(4);
    EXPECT_FLOAT_EQ(gauge.value, 3.0f);
    EXPECT_FLOAT_EQ(gauge.color.a, 0.5f);
    Frames(4);
    EXPECT_EQ(gauge.value, 4.0f);
    EXPECT_EQ(gauge.color, engine::Color(1, 1, 1, 0));
}

TEST_F(ValueTweens, QuatValuesTurnTheShortWay) {
    auto& gauge = engine_.GetScene().CreateObject("Gauge").AddComponent<Gauge>();
    Quat q = Quat::Euler(0, 0, 10);
    Tweens::To<Quat>(gauge, [&] { return q; }, [&](Quat v) { q = v; }, Quat::Euler(0, 0, 330), 1.0f)
        .SetEase(Ease::Linear);
    Frames(8);
    // From 10 to 330 the short way is 40 degrees backwards, so the middle is -10, the same as 350.
    EXPECT_NEAR(Quat::Angle(q, Quat::Euler(0, 0, 350)), 0.0f, 0.05f);
}

TEST_F(ValueTweens, OvershootingEasesOvershoot) {
    float v = 0;
    float highest = 0;
    // The peak has to be recorded in the setter, since the value is back at exactly 1 by the end.
    // It would stay at 1 if the eased fraction were clamped.
    Tweens::To<float>([&] { return v; }, [&](float x) { v = x; highest = std::max(highest, x); }, 1.0f, 1.0f)
        .SetEase(Ease::OutBack);
    Frames(16);
    EXPECT_GT(highest, 1.05f);
    EXPECT_EQ(v, 1.0f);
}

}  // namespace
}  // namespace tween_test
