#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// The game's counters (levels, coins, stars, boosters, chest thresholds)
// stop at the edge of their 32-bit range instead of wrapping round.
inline std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) { return ClampToInt32(std::int64_t{a} + b); }

inline std::int32_t SaturatingMul(std::int32_t a, std::int32_t b) { return ClampToInt32(std::int64_t{a} * b); }

}  // namespace game
