// Haptics in the browser: the phone's vibration motor where the browser
// offers it (navigator.vibrate; iPhones' browsers do not).
#include <emscripten.h>

#include "engine/haptics/haptics_backend.h"

namespace engine {
namespace {

EM_JS(int, pm_vibrate, (int milliseconds), {
    return typeof navigator.vibrate === "function" && navigator.vibrate(milliseconds) ? 1 : 0;
});

int MillisecondsFor(HapticKind kind) {
    switch (kind) {
        case HapticKind::ImpactLight: return 15;
        case HapticKind::ImpactMedium: return 30;
        case HapticKind::Vibrate: return 400;
    }
    return 0;
}

}  // namespace

bool PlayHapticOnDevice(HapticKind kind) { return pm_vibrate(MillisecondsFor(kind)) != 0; }

}  // namespace engine
