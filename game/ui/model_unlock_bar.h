#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"

namespace game {

// The model-unlock bar the next-level screens and the progress popup share:
// where it stood when last shown, and its percentage label.
struct ModelUnlockBar {
    static constexpr std::string_view lastValuesKey = "lastValues";
    static constexpr float kMoveSeconds = 1.2f;

    // The stored fill, or 0 when absent or full: a full bar is never remembered.
    static float lastValues();
    static void lastValues(float value);
    // The fill rounded to two decimals, as a percentage: 0.456 gives "46%".
    static std::string PercentText(float fill);
    // From the last fill to value (from 0 when a new group has begun), and
    // remembers value.
    static void MoveTo(engine::Image& bar, float value);
};

}  // namespace game
