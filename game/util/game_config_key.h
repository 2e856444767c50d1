#pragma once

namespace game {

// Game-wide constants and storage keys.
struct GameConfigKey {
    // Off: start-up filters the engine log to errors only.
    static inline bool isLog = false;
    static inline bool isDEV = false;
};

}  // namespace game
