#pragma once

#include <cstdint>

namespace engine {

// Source of time for the frame loop and for date stamps. Injected so that tests
// and the headless runner replay the same way every time.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary origin.
    virtual double MonotonicSeconds() const = 0;
    // Wall-clock seconds since the Unix epoch (UTC), with fractions.
    virtual double UnixTime() const = 0;
    std::int64_t UnixSeconds() const { return static_cast<std::int64_t>(UnixTime()); }
};

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    double UnixTime() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startUnixSeconds = 1767225600) : startUnix_(startUnixSeconds) {}
    double MonotonicSeconds() const override { return elapsed_; }
    double UnixTime() const override { return static_cast<double>(startUnix_) + elapsed_; }
    void Advance(double seconds) { elapsed_ += seconds; }

private:
    std::int64_t startUnix_;
    double elapsed_ = 0;
};

}  // namespace engine
