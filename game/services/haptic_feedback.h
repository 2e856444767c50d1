#pragma once

namespace game {

// The haptics the game asks the device for.
enum class HapticKind { Light, Medium, Default };

void PlayHaptic(HapticKind kind);

}  // namespace game
