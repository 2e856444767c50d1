/*
 * Turns real frame lengths into scaled time and whole physics steps, keeping the remainder for
 * later frames, and holds the pointer behind GameTime().
 */
#include "engine/time/time_state.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
TimeState* g_time = nullptr;
// Absorbs rounding in the accumulator, so three 0.02 s frames owe three steps.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

int TimeState::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    unscaledDelta_ = realDelta;
    // The cap applies after scaling and leaves unscaled time alone: a first frame of 0.5 s at
    // scale 1 advances time_ by 0.333 and owes 16 steps.
    delta_ = std::min(realDelta * timeScale_, kMaxDelta);
    time_ += delta_;
    unscaledTime_ += realDelta;
    ++frameCount_;
    fixedAccumulator_ += delta_;
    int steps = 0;
    while (fixedAccumulator_ + kStepEpsilon >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    return steps;
}

TimeState& GameTime() {
    assert(g_time && "no engine is running");
    return *g_time;
}

void SetGameTime(TimeState* time) { g_time = time; }

}  // namespace engine
