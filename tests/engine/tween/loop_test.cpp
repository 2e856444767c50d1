/*
 * Pins what SetLoops does for each loop type: where a pass starts, what value shows on the frame
 * where one pass meets the next, and how often the step and completion callbacks run. Most tests
 * go through Trace, which samples a linear move after each frame and records the callbacks in the
 * fixture's log. The others set up their own tween for an ease or a frame length that Trace does
 * not offer.
 */
#include "tests/engine/tween/tween_fixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace tween_test {
namespace {

class Loops : public TweenTest {
protected:
    // x of a linear 0 -> 4 local move of 0.25 s (4 frames) per pass, sampled every frame.
    std::vector<float> Trace(int loops, LoopType type, int frames) {
        auto& t = NewTransform();
        // The callbacks capture only `this`, because an endless tween is still alive after Trace
        // returns and its locals are gone.
        Tweens::LocalMove(t, {4, 0, 0}, 0.25f)
            .SetEase(Ease::Linear)
            .SetLoops(loops, type)
            .OnStepComplete([this] { log_.push_back("step"); })
            .OnComplete([this] { log_.push_back("done"); });
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            xs.push_back(t.LocalPosition().x);
        }
        return xs;
    }
};

TEST_F(Loops, RestartJumpsBackToTheStartEachPass) {
    // A pass that ends exactly on a frame already shows the start of the next one, so frames 4 and
    // 8 read 0. Only the last pass shows the end value 4.
    EXPECT_EQ(Trace(3, LoopType::Restart, 14), (std::vector<float>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 4, 4, 4}));
    EXPECT_EQ(log_, (std::vector<std::string>{"step", "step", "step", "done"}));
}

TEST_F(Loops, YoyoPlaysBackAndForth) {
    // Each direction counts as a pass, so two loops end back at the start after two steps.
    EXPECT_EQ(Trace(2, LoopType::Yoyo, 10), (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(log_, (std::vector<std::string>{"step", "step", "done"}));
}

// Frame 12 is half way through the second pass. The way back runs the same curve in reverse,
// giving 0.5^2 = 0.25; easing afresh from the end would give 0.75.
TEST_F(Loops, YoyoMirrorsTheEaseOnTheWayBack) {
    auto& t = NewTransform();
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(4);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.25f);  // a quarter of the way at half time
    Frames(8);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.25f);  // the same point on the way back
}

TEST_F(Loops, IncrementalCarriesOnFromTheEnd) {
    EXPECT_EQ(Trace(3, LoopType::Incremental, 13), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12}));
}

TEST_F(Loops, EndlessNeverCompletes) {
    std::vector<float> xs = Trace(-1, LoopType::Yoyo, 400);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "step"), 100);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "done"), 0);
    EXPECT_EQ(xs.back(), 0.0f);  // 100 passes: back at the start
    EXPECT_EQ(tweens_.ActiveCount(), 1u);
}

TEST_F(Loops, ALongFrameRunsSeveralPassesAndKeepsTheRemainder) {
    auto& t = NewTransform();
    int steps = 0;
    Tweens::LocalMove(t, {4, 0, 0}, 0.25f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .OnStepComplete([&] { ++steps; });
    // Two frames make 0.625 s, or 2.5 passes. Dropping the remainder after each frame would still
    // count two steps but leave x at 0.
    driver_.SetFrameSeconds(0.3125);  // 1.25 passes
    Frames(2);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.0f);  // half way through the third pass
}

}  // namespace
}  // namespace tween_test
