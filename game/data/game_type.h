#pragma once

#include <cstdint>
#include <string>

namespace game {

// The mode a level is played in.
enum class GameType : std::int32_t { Null = 0, normal = 1 };

// "Null", "normal", or the number for any other value.
std::string GameTypeName(GameType type);

}  // namespace game
