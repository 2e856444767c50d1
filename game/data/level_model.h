#pragma once

#include <cstdint>

#include "game/data/game_type.h"

namespace game {

// One row of the level table.
struct LevelModel {
    std::int32_t level = 0;    // informational; rows are found by position
    std::int32_t time = 0;     // seconds on the countdown at start
    std::int32_t amount = 0;   // item kinds, each spawned as one pair
    bool hard = false;         // presentation only ("HARD LEVEL")
    GameType type = GameType::normal;
    std::int32_t targets = 0;  // 1: a guided level
    std::int32_t coins = 0;    // carried, not read
    std::int32_t file = -1;    // carried, not read

    // The level controller's forced mode, or this row's own when none is forced.
    GameType Type() const;

    bool operator==(const LevelModel&) const = default;
};

}  // namespace game
