#pragma once

#include <functional>

namespace game {

// The piggy-bank animation's close: the action the level-end sequence left
// for it runs once, then the popup closes. The coins' flight itself comes
// with the motion effects.
struct Piggy_Anim {
    static inline std::function<void()> OnCloseAction;
    static void Finish();
};

}  // namespace game
