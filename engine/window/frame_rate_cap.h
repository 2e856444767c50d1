#pragma once

#include <functional>

namespace engine {

class Clock;

// Keeps frames at most N per second by sleeping to the next frame's start.
// A late frame starts the schedule afresh instead of rushing to catch up.
class FrameRateCap {
public:
    using Sleep = std::function<void(double seconds)>;
    FrameRateCap(const Clock& clock, Sleep sleep, int framesPerSecond);

    // 0 turns the cap off.
    void SetFramesPerSecond(int framesPerSecond);
    int FramesPerSecond() const { return framesPerSecond_; }
    // Called once per frame, after the frame was shown.
    void Wait();

private:
    const Clock& clock_;
    Sleep sleep_;
    int framesPerSecond_ = 0;
    double nextFrameStart_ = -1;  // monotonic seconds; negative before the first frame
};

}  // namespace engine
