#pragma once

#include "engine/loop/engine.h"
#include "engine/time/clock.h"

namespace engine {

// Drives an engine frame after frame with a fixed frame length and no sleeping,
// moving its manual clock along: tests and bots run faster than real time and
// the same way every time.
class HeadlessDriver {
public:
    HeadlessDriver(Engine& engine, ManualClock& clock, double frameSeconds = 1.0 / 60.0)
        : engine_(engine), clock_(clock), frame_(frameSeconds) {}

    void RunFrames(int count);
    // Runs frames until the condition holds or maxFrames pass; true if it held.
    template <class Pred>
    bool RunUntil(Pred condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            RunFrames(1);
        }
        return condition();
    }
    void RunSeconds(double seconds);
    double FrameSeconds() const { return frame_; }
    void SetFrameSeconds(double seconds) { frame_ = seconds; }

private:
    Engine& engine_;
    ManualClock& clock_;
    double frame_;
};

}  // namespace engine
