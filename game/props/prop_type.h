#pragma once

#include <cstdint>

namespace game {

// The prop an item pair may carry.
enum class PropType : std::int32_t { None = 0, Freeze = 1, AddTime = 2, Star = 3, Reset = 4, Treasure = 5, Magnet = 6 };

}  // namespace game
