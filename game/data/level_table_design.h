#pragma once

#include <string_view>
#include <vector>

#include "game/data/level_model.h"

namespace game {

// The tables the game ships or serves: the built-in one and the three a
// content server offers for download (see docs/levels.md for the curve).
enum class LevelTableStyle {
    BuiltIn,   // "level1": the standard curve
    Relaxed,   // LevelRemote1: more time per pair, a gentler rise
    Standard,  // LevelRemote2: the standard curve with sharper hard levels
    Brisk,     // LevelRemote3: more pairs, less time
};

inline constexpr int kLevelTableRows = 250;
// No row asks for more kinds than a board can hold comfortably.
inline constexpr int kMaxLevelAmount = 50;

std::vector<LevelModel> DesignLevelTable(LevelTableStyle style);

// The share of a row's clock the modelled average player (docs/levels.md)
// is meant to have left when the board is cleared, as the row's time gives
// it after the design's floors.
double DesignClockLeft(LevelTableStyle style, int level);
// Seconds that player needs, on average, to clear a board of that many kinds.
double ModelledClearSeconds(int kinds);

// "level1.json" or "remote/LevelRemote<N>.json", relative to the assets folder.
std::string_view LevelTableFile(LevelTableStyle style);

}  // namespace game
