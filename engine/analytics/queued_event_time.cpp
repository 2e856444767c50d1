#include "engine/analytics/queued_event_time.h"

#include <cmath>

#include "engine/loop/engine.h"

namespace engine {

std::int64_t EventTimeMs() {
    static const SystemClock system;
    const Clock& clock = Engine::HasCurrent() ? Engine::Current().GetClock() : static_cast<const Clock&>(system);
    return static_cast<std::int64_t>(std::llround(clock.UnixTime() * 1000.0));
}

}  // namespace engine
