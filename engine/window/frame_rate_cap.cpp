#include "engine/window/frame_rate_cap.h"

#include <utility>

#include "engine/time/clock.h"

namespace engine {

FrameRateCap::FrameRateCap(const Clock& clock, Sleep sleep, int framesPerSecond)
    : clock_(clock), sleep_(std::move(sleep)) {
    SetFramesPerSecond(framesPerSecond);
}

void FrameRateCap::SetFramesPerSecond(int framesPerSecond) {
    framesPerSecond_ = framesPerSecond > 0 ? framesPerSecond : 0;
    nextFrameStart_ = -1;
}

void FrameRateCap::Wait() {
    if (framesPerSecond_ == 0) return;
    double period = 1.0 / framesPerSecond_;
    double now = clock_.MonotonicSeconds();
    if (nextFrameStart_ < 0 || now >= nextFrameStart_) {
        nextFrameStart_ = now + period;
        return;
    }
    sleep_(nextFrameStart_ - now);
    // Step from the planned start, not from when the sleep ended, so that
    // oversleeping a little does not lower the average rate.
    nextFrameStart_ += period;
}

}  // namespace engine
