#pragma once

#include <algorithm>
#include <functional>

#include "engine/scene/ref.h"

namespace game {

// An ad SDK callback that reaches the unit's method while the unit exists.
template <class Unit, class... Args>
std::function<void(Args...)> AdCallback(Unit& unit, void (Unit::*method)(Args...)) {
    engine::Ref<Unit> self = &unit;
    return [self, method](Args... args) {
        if (self) (self.Get()->*method)(args...);
    };
}

// Seconds of game time before the next load after `retryAttempt` failures
// in a row: 2, 4, 8, 16, 32, then 64 for every further one.
inline double AdRetryDelaySeconds(int retryAttempt) { return static_cast<double>(1 << std::min(6, retryAttempt)); }

}  // namespace game
