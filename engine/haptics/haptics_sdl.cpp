// Desktop haptics: the rumble motors of the first connected game controller.
#include <SDL.h>

#include <cstdint>

#include "engine/haptics/haptics_backend.h"

namespace engine {
namespace {

struct Rumble {
    std::uint16_t low;   // heavy motor
    std::uint16_t high;  // light motor
    std::uint32_t milliseconds;
};

Rumble RumbleFor(HapticKind kind) {
    switch (kind) {
        case HapticKind::ImpactLight: return {0x1800, 0x6000, 35};
        case HapticKind::ImpactMedium: return {0x5000, 0x9000, 60};
        case HapticKind::Vibrate: return {0xC000, 0xC000, 400};
    }
    return {0, 0, 0};
}

// The open controller, reopened when it was unplugged.
SDL_GameController* Controller() {
    static SDL_GameController* controller = nullptr;
    if (controller && SDL_GameControllerGetAttached(controller)) return controller;
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    static bool unavailable = false;  // no controller support here: do not ask again every time
    if (unavailable) return nullptr;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        unavailable = true;
        return nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
    return controller;
}

}  // namespace

bool PlayHapticOnDevice(HapticKind kind) {
    SDL_GameController* controller = Controller();
    if (!controller) return false;
    const Rumble r = RumbleFor(kind);
    return SDL_GameControllerRumble(controller, r.low, r.high, r.milliseconds) == 0;
}

}  // namespace engine
