#pragma once

#include "engine/haptics/haptics.h"

namespace engine {

// Plays one haptic on the platform's device; false when there is none.
bool PlayHapticOnDevice(HapticKind kind);

}  // namespace engine
