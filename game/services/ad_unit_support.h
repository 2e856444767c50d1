#pragma once

#include <algorithm>
#include <functional>

#include "engine/ads/ad_mediation.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

// An ad SDK callback that reaches the unit's method while the unit exists.
template <class Unit, class... Args>
std::function<void(Args...)> AdCallback(Unit& unit, void (Unit::*method)(Args...)) {
    engine::Ref<Unit> self = &unit;
    return [self, method](Args... args) {
        if (self) (self.Get()->*method)(args...);
    };
}

inline engine::AdMediation& AdSdk() { return engine::AdMediation::Current(); }

// Seconds of game time before the next load after `retryAttempt` failures
// in a row: 2, 4, 8, 16, 32, then 64 for every further one.
inline double AdRetryDelaySeconds(int retryAttempt) { return static_cast<double>(1 << std::min(6, retryAttempt)); }

// After a failed load: one more failure in a row, and the unit's load again
// after the back-off, a delayed call on the unit in game time (it waits
// while the game's time stands still).
template <class Unit>
void RetryLoad(Unit& unit, void (Unit::*load)()) {
    ++unit.retryAttempt;
    engine::Ref<Unit> self = &unit;
    engine::InvokeAfter(unit, AdRetryDelaySeconds(unit.retryAttempt), [self, load] {
        if (self) (self.Get()->*load)();
    });
}

}  // namespace game
