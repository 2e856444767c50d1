#pragma once

#include <cstddef>
#include <vector>

namespace engine {

enum class HapticKind { ImpactLight, ImpactMedium, Vibrate };

struct HapticRequest {
    HapticKind kind;
    bool delivered;  // a device actually rumbled
};

// Short haptic feedback. On the desktop it rumbles a connected game
// controller; without one nothing happens. Main thread only.
class Haptics {
public:
    static void ImpactLight() { Request(HapticKind::ImpactLight); }
    static void ImpactMedium() { Request(HapticKind::ImpactMedium); }
    // The device's plain default vibration.
    static void Vibrate() { Request(HapticKind::Vibrate); }

    // The requests made so far, oldest first: the most recent kMaxRecorded.
    static std::vector<HapticRequest> Requests();
    static void ClearRequests();

    static constexpr std::size_t kMaxRecorded = 256;

private:
    static void Request(HapticKind kind);
};

}  // namespace engine
