#pragma once

#include <cstdint>

namespace engine {

class Clock;

// Frame timing as the game sees it. Scaled time follows the time scale; unscaled
// time does not. During a physics step, DeltaTime() is the fixed step.
class TimeState {
public:
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxDelta = 0.333;

    float DeltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedStep) : static_cast<float>(delta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float FixedDeltaTime() const { return static_cast<float>(kFixedStep); }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Starts a frame of the given real length; returns how many physics steps it owes.
    int BeginFrame(double realDelta);
    void SetInFixedStep(bool inStep) { inFixedStep_ = inStep; }

    const Clock* WallClock() const { return clock_; }
    void SetWallClock(const Clock* clock) { clock_ = clock; }

private:
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedAccumulator_ = 0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
    const Clock* clock_ = nullptr;
};

// The running engine's time; the engine sets it for as long as it lives.
TimeState& GameTime();
void SetGameTime(TimeState* time);

}  // namespace engine
