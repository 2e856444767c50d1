#pragma once

#include "engine/tween/tween_record.h"

namespace engine {

// Reads the start value from the target (after the delay) and fixes the end.
void StartTween(TweenRecord& r);
// Writes the value at linear progress p of the given pass (0-based), through
// the ease and, for back-and-forth loops, backwards on odd passes.
void ApplyPass(TweenRecord& r, int pass, float p);
// Incremental loops: the next pass starts at the end and changes as much again.
void AdvanceIncrement(TweenRecord& r);

inline void Notify(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace engine
