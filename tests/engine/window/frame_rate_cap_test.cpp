/*
 * Tests the frame rate cap against a manual clock, so no real time passes. RunFrames plays frames
 * of chosen work lengths, and the injected sleep function advances the same clock, which makes the
 * distance between two starts equal to work plus sleep.
 */
#include "engine/window/frame_rate_cap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/clock.h"

namespace engine {
namespace {

// Frames of a given work length under the cap; returns when each frame started.
class FrameRateCapTest : public ::testing::Test {
protected:
    ManualClock clock;
    std::vector<double> sleeps;
    // Must stay below clock and sleeps: members are built in this order, and the cap receives the
    // clock and a callback that uses both.
    FrameRateCap cap{clock, [this](double s) { sleeps.push_back(s), clock.Advance(s); }, 60};

    std::vector<double> RunFrames(const std::vector<double>& workSeconds) {
        std::vector<double> starts;
        for (double work : workSeconds) {
            // The start is noted before the work, so the wait after the last frame does not show
            // in the result.
            starts.push_back(clock.MonotonicSeconds());
            clock.Advance(work);
            cap.Wait();
        }
        return starts;
    }
};

TEST_F(FrameRateCapTest, QuickFramesStartAFramePeriodApart) {
    std::vector<double> starts = RunFrames({0.004, 0.004, 0.010, 0.001, 0.002});
    // The schedule starts when the first frame ends.
    for (std::size_t i = 2; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 1.0 / 60, 1e-9);
}

TEST_F(FrameRateCapTest, LateFrameIsNotFollowedByARush) {
    std::vector<double> starts = RunFrames({0.004, 0.100, 0.004, 0.004});
    EXPECT_NEAR(starts[2] - starts[1], 0.100, 1e-9);  // late: no sleep
    // The schedule restarts from the late frame. Had it kept its old deadlines, the next 4 ms
    // frame would have been let through without a sleep to catch up.
    EXPECT_NEAR(starts[3] - starts[2], 1.0 / 60, 1e-9);
}

TEST_F(FrameRateCapTest, ThirtyFramesASecondAndOff) {
    cap.SetFramesPerSecond(30);
    std::vector<double> starts = RunFrames({0.004, 0.004, 0.004});
    EXPECT_NEAR(starts[2] - starts[1], 1.0 / 30, 1e-9);

    cap.SetFramesPerSecond(0);
    // The 30 fps run has left its sleeps here. With the cap at 0 the sleep function must not be
    // called, not even for a zero duration.
    sleeps.clear();
    RunFrames({0.001, 0.001, 0.001});
    EXPECT_TRUE(sleeps.empty());
}

}  // namespace
}  // namespace engine
