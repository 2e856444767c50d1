/*
 * Exercises sequences: how items are placed on the timeline, how loops replay it, and how delay,
 * pause, time scale and Complete act on it as a whole. The tests build a sequence, step frames of
 * 1/16 s and compare positions with the frame worked out from the item lengths. Callbacks are
 * logged through Mark with the frame number in front, so one comparison of the log checks order
 * and timing together.
 */
#include "tests/engine/tween/tween_fixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tweens;
using engine::Vec3;

namespace tween_test {
namespace {

class Sequences : public TweenTest {
protected:
    // Logs "<frame>:<what>" so the order and timing of events show together.
    std::function<void()> Mark(const std::string& what) {
        // The text is copied into the callback, since the string passed in is gone by the time a
        // tween calls it.
        return [this, what] { log_.push_back(std::to_string(engine_.Time().FrameCount()) + ":" + what); };
    }
};

TEST_F(Sequences, PlacesItemsByAppendJoinInsertIntervalAndCallback) {
    auto& a = NewTransform("A");
    auto& b = NewTransform("B");
    auto& c = NewTransform("C");
    // Frames are 1/16 s: A 0..4, B joins A 0..2, interval to 6, callback at 6,
    // C 6..10, a callback inserted at 3 and the sequence's end at 10.
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::LocalMove(a, {1, 0, 0}, 0.25f).OnComplete(Mark("A")))
                     .Join(Tweens::LocalMove(b, {1, 0, 0}, 0.125f).OnComplete(Mark("B")))
                     .AppendInterval(0.125f)
                     .AppendCallback(Mark("call"))
                     .Append(Tweens::LocalMove(c, {1, 0, 0}, 0.25f).OnComplete(Mark("C")))
                     .InsertCallback(0.1875f, Mark("inserted"))
                     .OnComplete(Mark("sequence"));
    // Only the appended parts add length: 0.25 + 0.125 + 0.25. The joined move and the inserted
    // callback both lie inside that span.
    EXPECT_FLOAT_EQ(s.Duration(), 0.625f);
    Frames(1);
    EXPECT_GT(a.LocalPosition().x, 0.0f);
    EXPECT_GT(b.LocalPosition().x, 0.0f);
    EXPECT_EQ(c.LocalPosition().x, 0.0f);
    Frames(11);
    // On frame 10 an item and the sequence finish together, and the item's completion must come
    // first.
    EXPECT_EQ(log_, (std::vector<std::string>{"2:B", "3:inserted", "4:A", "6:call", "10:C", "10:sequence"}));
    EXPECT_EQ(a.LocalPosition().x, 1.0f);
    EXPECT_EQ(c.LocalPosition().x, 1.0f);
}

TEST_F(Sequences, ChainedTweensOnOneTargetStartWhereTheLastEnded) {
    auto& t = NewTransform();
    // The popup: scale up, then move up, a fade inserted before the end.
    float alpha = 1;
    // The scale runs from 0 to 0.25 s, the move from there to 1.75 s and the fade from 1.25 to 1.5
    // s, which is frame 4, frame 28 and frames 20 to 24. The fade overlaps the move and does not
    // make the sequence longer.
    Tweens::NewSequence()
        .Append(Tweens::Scale(t, 1.0f, 0.25f))
        .Append(Tweens::LocalMove(t, {0, 300, 0}, 1.5f).SetEase(Ease::InSine))
        .Insert(1.25f, Tweens::To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.25f)
                           .OnComplete(Mark("faded")));
    // Set after the sequence is built, so the first tween has real work to do to bring the scale
    // back to 1.
    t.SetLocalScale({0, 0, 0});
    Frames(4);
    EXPECT_EQ(t.LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(t.LocalPosition().y, 0.0f);
    Frames(16);
    // Frame 20 is exactly where the fade begins, so alpha has not changed yet.
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_GT(t.LocalPosition().y, 0.0f);
    Frames(4);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(log_, std::vector<std::string>{"24:faded"});
    Frames(4);
    EXPECT_EQ(t.LocalPosition().y, 300.0f);
}

// A pass takes eight frames, with the peak on frame 4 and the low point on frame 8. Later passes
// have to reuse the 0.97 the first one started from.
TEST_F(Sequences, RestartLoopsReplayFromTheFirstValue) {
    auto& t = NewTransform();
    t.SetLocalScale({0.97f, 0.97f, 0.97f});
    // The breathing pulse: up then down, again and again.
    Tweens::NewSequence()
        .Append(Tweens::Scale(t, 1.03f, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(t, 0.97f, 0.25f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Restart)
        .OnStepComplete(Mark("pass"));
    std::vector<float> xs;
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        xs.push_back(t.LocalScale().x);
    }
    for (int i : {3, 11}) EXPECT_FLOAT_EQ(xs[static_cast<std::size_t>(i)], 1.03f);
    for (int i : {7, 15}) EXPECT_FLOAT_EQ(xs[static_cast<std::size_t>(i)], 0.97f);
    // Frame 10 is half way up the second rise: 0.97 + 0.06 / 2.
    EXPECT_FLOAT_EQ(xs[9], 1.0f);  // second pass, rising again from 0.97
    EXPECT_EQ(log_, (std::vector<std::string>{"8:pass", "16:pass"}));
}

// On the way back the items run in reverse order and each one backwards, so the corner at (2, 0,
// 0) is passed on frames 2 and 6 and the path ends at its start.
TEST_F(Sequences, YoyoLoopsPlayTheTimelineBackwards) {
    auto& t = NewTransform();
    Tweens::NewSequence()
        .Append(Tweens::LocalMove(t, {2, 0, 0}, 0.125f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(t, {2, 2, 0}, 0.125f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Mark("done"));
    std::vector<Vec3> path;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        path.push_back(t.LocalPosition());
    }
    EXPECT_EQ(path, (std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0},
                                       {2, 1, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(log_, std::vector<std::string>{"8:done"});
}

// SetUpdate is called on the sequence alone, yet the interval and the move inside it must both run
// while scaled time stands still: two frames each, done on frame 4.
TEST_F(Sequences, UnscaledSequenceRunsAtTimeScaleZero) {
    auto& t = NewTransform();
    SetTimeScale(0);
    Tweens::NewSequence()
        .AppendInterval(0.125f)
        .Append(Tweens::LocalMove(t, {1, 0, 0}, 0.125f))
        .SetUpdate(true)
        .OnComplete(Mark("done"));
    Frames(4);
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    EXPECT_EQ(log_, std::vector<std::string>{"4:done"});
}

TEST_F(Sequences, ANestedTweenIsDrivenByTheSequenceOnly) {
    auto& t = NewTransform();
    engine::Tween inner = Tweens::LocalMove(t, {1, 0, 0}, 0.25f);
    Sequence s = Tweens::NewSequence().AppendInterval(0.5f).Append(inner).SetDelay(0.25f);
    // Appending hands the inner tween over to the sequence. It no longer counts by itself,
    // otherwise it would also move during the delay.
    EXPECT_EQ(tweens_.ActiveCount(), 1u);
    Frames(11);
    EXPECT_EQ(t.LocalPosition().x, 0.0f);  // delay 0.25 + interval 0.5 not over yet
    s.Pause();
    Frames(20);
    EXPECT_EQ(t.LocalPosition().x, 0.0f);
    s.Play();
    // With the 11 frames before the pause this makes 16, or 1 s: delay 0.25, interval 0.5 and move
    // 0.25. The 20 paused frames count for nothing.
    Frames(5);
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

// The first callback ran on frame 1 and is not repeated. Everything after it runs inside the
// Complete call, in timeline order, which is why those entries all carry frame 2.
TEST_F(Sequences, CompleteRunsWhatIsLeftInOrder) {
    auto& a = NewTransform("A");
    Sequence s = Tweens::NewSequence()
                     .AppendCallback(Mark("start"))
                     .Append(Tweens::LocalMove(a, {1, 0, 0}, 1.0f).OnComplete(Mark("A")))
                     .AppendCallback(Mark("end"))
                     .OnComplete(Mark("sequence"));
    Frames(2);
    s.Complete();
    EXPECT_EQ(a.LocalPosition().x, 1.0f);
    EXPECT_EQ(log_, (std::vector<std::string>{"1:start", "2:A", "2:end", "2:sequence"}));
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace tween_test
