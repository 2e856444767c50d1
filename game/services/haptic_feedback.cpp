#include "game/services/haptic_feedback.h"

#include "game/util/stand_in_calls.h"

namespace game {

// Recorded until the engine's haptics facility is wired in.
void PlayHaptic(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light: StandInCalls::Record("Haptics.ImpactLight"); break;
        case HapticKind::Medium: StandInCalls::Record("Haptics.ImpactMedium"); break;
        case HapticKind::Default: StandInCalls::Record("Haptics.Vibrate"); break;
    }
}

}  // namespace game
