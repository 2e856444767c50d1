/*
 * Reads the standard library's clocks: steady_clock for intervals, as it never runs backwards, and
 * system_clock for calendar time.
 */
#include "engine/time/clock.h"

#include <chrono>

namespace engine {

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
