#pragma once

#include <cstdint>
#include <vector>

#include "app/human_model.h"
#include "app/level_records.h"
#include "game/data/level_model.h"

namespace app {

// The seeds the committed tables are checked at.
inline constexpr std::uint64_t kDesignSeeds[] = {1, 2, 3};
// The average player wins every row on the first attempt with this much of
// the clock left at least.
inline constexpr double kLeastClockLeft = 0.05;

// The modelled player's first attempt at every row of a table on the
// physics-free board, each row from the profile a player reaching it has.
std::vector<LevelRecord> SimulateTable(const std::vector<game::LevelModel>& rows, const HumanPace& pace,
                                            std::uint64_t seed);

struct DesignMiss {
    int level = 0;
    std::uint64_t seed = 0;
    double clockLeft = 0;  // share of the row's time; 0 for a lost first attempt
};

// The rows the average player does not win on the first attempt with at
// least kLeastClockLeft of the clock left, at any of kDesignSeeds.
std::vector<DesignMiss> CheckDesign(const std::vector<game::LevelModel>& rows);

}  // namespace app
