/*
 * Covers the ways a tween can stop before or at its end: killed through its target, controlled
 * through its handle, cut off because the target is destroyed, or stopped from inside a callback.
 * Each test starts tweens, steps the engine by whole frames of 1/16 s and then looks at the values
 * written, the callbacks run and the number of tweens still active. Durations are mostly whole
 * numbers of frames, so positions can be compared exactly.
 */
#include "tests/engine/tween/tween_fixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vec3;

namespace tween_test {
namespace {

class Killing : public TweenTest {};

// Four of the eight frames have run at the kill, so the linear move stands at 2 of 4 and has to
// stay there. Kill returns how many tweens it stopped, and the one on the other transform is
// neither counted nor touched.
TEST_F(Killing, KillStopsEveryTweenOnTheTargetWhereItIs) {
    auto& t = NewTransform();
    auto& other = NewTransform("Other");
    int completions = 0;
    Tweens::LocalMove(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::Scale(t, 2.0f, 0.5f).OnComplete([&] { ++completions; });
    Tweens::LocalMove(other, {4, 0, 0}, 0.5f);
    Frames(4);
    EXPECT_EQ(Tweens::Kill(t), 2);
    Frames(8);
    EXPECT_EQ(t.LocalPosition().x, 2.0f);
    EXPECT_NE(t.LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.LocalPosition().x, 4.0f);
}

// Completes three tweens in different states: one running, one still in its delay and one that
// loops forever. The endless yoyo has no last pass, so it lands on its target of 90 degrees. The
// rotation has no callback, hence two completions for three killed tweens.
TEST_F(Killing, KillWithCompleteJumpsToTheEndAndRunsCompletions) {
    auto& t = NewTransform();
    int completions = 0;
    Tweens::LocalMove(t, {4, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    Tweens::Scale(t, 2.0f, 0.5f).SetDelay(1.0f).OnComplete([&] { ++completions; });  // not even started
    Tweens::LocalRotate(t, {0, 0, 90}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(1);
    EXPECT_EQ(Tweens::Kill(t, true), 3);
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
    EXPECT_EQ(t.LocalScale(), Vec3(2, 2, 2));
    EXPECT_NEAR(t.LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(completions, 2);
    Frames(4);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

// Killing by object reaches both the tween on its transform and the one bound to its Gauge
// component. The second call returns 0 because nothing is left to stop.
TEST_F(Killing, KillingAnObjectStopsTweensOnItsComponents) {
    auto& object = engine_.GetScene().CreateObject("Icon");
    auto& gauge = object.AddComponent<Gauge>();
    Tweens::LocalMove(object.GetTransform(), {1, 0, 0}, 1.0f);
    Tweens::To<float>(gauge, [&] { return gauge.value; }, [&](float v) { gauge.value = v; }, 1.0f, 1.0f);
    Frames(1);
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_EQ(Tweens::Kill(object), 0);
}

// The sequence counts as one tween, whichever of its items holds the target. At frame 2 the first
// move is half way through its time and the second has not begun, so b stays at 0 and a stops
// short of 1.
TEST_F(Killing, KillingATargetStopsTheSequenceHoldingIt) {
    auto& a = NewTransform("A");
    auto& b = NewTransform("B");
    bool done = false;
    Tweens::NewSequence()
        .Append(Tweens::LocalMove(a, {1, 0, 0}, 0.25f))
        .Append(Tweens::LocalMove(b, {1, 0, 0}, 0.25f))
        .OnComplete([&] { done = true; });
    Frames(2);
    EXPECT_EQ(Tweens::Kill(b), 1);
    Frames(10);
    EXPECT_FALSE(done);
    EXPECT_EQ(b.LocalPosition().x, 0.0f);
    EXPECT_LT(a.LocalPosition().x, 1.0f);
}

// The move covers 0.5 units a frame, so every two frames of play add 1 and the paused frames add
// nothing.
TEST_F(Killing, HandleControls) {
    auto& t = NewTransform();
    int completions = 0;
    Tween move = Tweens::LocalMove(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_TRUE(move.IsPlaying());
    Frames(2);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(move.IsActive());
    Frames(4);
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    move.Play();
    Frames(2);
    EXPECT_EQ(t.LocalPosition().x, 2.0f);
    move.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(t.LocalPosition().x, 0.0f);
    Frames(2);
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    move.Complete();
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
    // The tween is over, so calls through the old handle must neither move anything nor run the
    // completion again.
    move.Complete();
    move.Restart();
    EXPECT_EQ(completions, 1);
}

// Both tweens get the same slot index, so the index alone cannot tell the handles apart. If the
// old handle still reached the slot, Kill would stop the fresh tween and SetLoops(-1) would keep
// it from ever finishing.
TEST_F(Killing, AHandleToAFinishedTweenStaysInertWhenItsSlotIsReused) {
    auto& a = NewTransform("A");
    auto& b = NewTransform("B");
    Tween old = Tweens::LocalMove(a, {1, 0, 0}, 0.0625f);
    Frames(2);  // finished and recycled
    Tween fresh = Tweens::LocalMove(b, {1, 0, 0}, 0.5f);
    EXPECT_EQ(fresh.Id().index, old.Id().index);
    old.Kill();
    old.SetLoops(-1);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    Frames(8);
    EXPECT_EQ(b.LocalPosition().x, 1.0f);
    EXPECT_FALSE(fresh.IsActive());
}

class DestroyedTargets : public TweenTest {};

TEST_F(DestroyedTargets, ATweenWhoseTargetIsDestroyedEndsSilently) {
    auto& object = engine_.GetScene().CreateObject("Coin");
    auto& gauge = object.AddComponent<Gauge>();
    int writes = 0, completions = 0;
    Tweens::To<float>(gauge, [&] { return gauge.value; }, [&](float) { ++writes; }, 1.0f, 0.5f)
        .OnComplete([&] { ++completions; });
    Tweens::LocalMove(object.GetTransform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    Frames(2);
    int writesBefore = writes;
    // Destroy takes effect only at the end of the frame, so the tween still writes once in the
    // next frame and must then fall silent. DestroyImmediate, used in the tests below, leaves no
    // such last write.
    engine_.GetScene().Destroy(object);  // gone at the end of this frame
    Frames(1);
    int writesInTheLastFrame = writes - writesBefore;
    Frames(10);
    EXPECT_EQ(writesInTheLastFrame, 1);
    EXPECT_EQ(writes, writesBefore + 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
    EXPECT_EQ(Tweens::Kill(object, true), 0);
}

// The icon's own tween ends after two frames, and the third frame is already moving the other
// transform. Losing a target whose item is finished still ends the whole sequence, without its
// completion.
TEST_F(DestroyedTargets, ASequenceWithADestroyedTargetEndsSilently) {
    auto& keep = NewTransform("Keep");
    auto& object = engine_.GetScene().CreateObject("Icon");
    bool done = false;
    Tweens::NewSequence()
        .Append(Tweens::LocalMove(object.GetTransform(), {1, 0, 0}, 0.125f))
        .Append(Tweens::LocalMove(keep, {1, 0, 0}, 0.5f))
        .OnComplete([&] { done = true; });
    Frames(3);  // the icon's tween is over
    engine_.GetScene().DestroyImmediate(object);
    Frames(20);
    EXPECT_FALSE(done);
    EXPECT_LT(keep.LocalPosition().x, 1.0f);
}

TEST_F(DestroyedTargets, DestroyedInsideACallbackTheTargetIsNotWrittenAgain) {
    auto& object = engine_.GetScene().CreateObject("Icon");
    auto& gauge = object.AddComponent<Gauge>();
    int writesAfter = 0;
    bool destroyed = false;
    // The setter adds `destroyed` as 0 or 1, so only writes made after the object is gone are
    // counted.
    Tweens::To<float>(gauge, [&] { return 0.0f; }, [&](float) { writesAfter += destroyed; }, 1.0f, 0.0625f)
        .SetLoops(-1)
        .OnStepComplete([&] {
            engine_.GetScene().DestroyImmediate(object);
            destroyed = true;
        });
    // A pass lasts 0.0625 s, so a frame of 0.25 s holds four of them. The first one destroys the
    // object, and the passes left in that same frame must not write.
    driver_.SetFrameSeconds(0.25);  // several passes in one frame
    Frames(3);
    EXPECT_EQ(writesAfter, 0);
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

class Callbacks : public TweenTest {};

// Each completion starts the next tween while the runner is still handling the one that ended.
// Every step lasts two frames, so six frames are enough for the whole chain.
TEST_F(Callbacks, ACompletionCanStartTheNextTweenOnTheSameTarget) {
    auto& t = NewTransform();
    // The clear animation: out, back in, shrink.
    Tweens::Move(t, {-0.6f, 0, 0}, 0.125f).OnComplete([&] {
        Tweens::Move(t, {0, 0, 0}, 0.125f).OnComplete([&] { Tweens::Scale(t, 0.0f, 0.125f); });
    });
    Frames(2);
    EXPECT_EQ(t.Position(), Vec3(-0.6f, 0, 0));
    Frames(2);
    EXPECT_EQ(t.Position(), Vec3(0, 0, 0));
    Frames(2);
    EXPECT_EQ(t.LocalScale(), Vec3(0, 0, 0));
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

TEST_F(Callbacks, ATweenCanKillItselfAndOthersFromItsCallback) {
    auto& a = NewTransform("A");
    auto& b = NewTransform("B");
    Tweens::LocalMove(b, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);  // advanced before a's in each frame
    // Declared before the tween is made, because the callback captures the handle by reference and
    // reads it only when it runs.
    Tween self;
    int steps = 0;
    self = Tweens::LocalMove(a, {1, 0, 0}, 0.0625f).SetLoops(-1).OnStepComplete([&] {
        ++steps;
        self.Kill();
        Tweens::Kill(b);
    });
    Frames(4);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(self.IsActive());
    // One linear frame of 0.0625 s out of 0.5 s gives 1/8.
    EXPECT_EQ(b.LocalPosition().x, 0.125f);  // b moved in the first frame, then was stopped
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

// The tween is already completing when the callback asks to complete everything on its target,
// itself included. Without a guard the completion would call itself again and again.
TEST_F(Callbacks, KillWithCompleteFromInsideACompletionDoesNotRunItTwice) {
    auto& t = NewTransform();
    int completions = 0;
    Tweens::LocalMove(t, {1, 0, 0}, 0.0625f).OnComplete([&] {
        ++completions;
        Tweens::Kill(t, true);
    });
    Frames(2);
    EXPECT_EQ(completions, 1);
}

// The runner has to take in 600 new tweens while it is still inside the callback of an old one,
// which is where references into a growing list would break.
TEST_F(Callbacks, ManyTweensMadeInsideACallbackAllRun) {
    auto& t = NewTransform();
    std::vector<engine::Transform*> made;
    for (int i = 0; i < 600; ++i) made.push_back(&NewTransform("Star"));
    Tweens::LocalMove(t, {1, 0, 0}, 0.0625f).OnComplete([&] {
        for (auto* m : made) Tweens::LocalMove(*m, {0, 1, 0}, 0.0625f);
    });
    Frames(1);
    // The new tweens last exactly one frame, yet all 600 are still active. They were not played
    // through in the frame that made them, and the finished one no longer counts.
    EXPECT_EQ(tweens_.ActiveCount(), 600u);
    Frames(1);
    for (auto* m : made) EXPECT_EQ(m->LocalPosition().y, 1.0f);
}

}  // namespace
}  // namespace tween_test
