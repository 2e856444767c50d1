#pragma once

#include <cstdint>

namespace engine {

// The time an event is stamped with: the running engine's clock (a test's
// or a headless run's own), the system's without one. Unix milliseconds.
std::int64_t EventTimeMs();

}  // namespace engine
