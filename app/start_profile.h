#pragma once

#include <vector>

#include "game/data/level_model.h"

namespace app {

// What a player who has just reached a level holds, by the game's own rules
// for unlocks and chests and the modelled average player's winnings and use.
struct ReachedProfile {
    int level = 1;
    int unlockChess = 0;          // models unlocked
    int unlockChessProgress = 0;  // per cent towards the next eight
    int levelChests = 0;          // red chests opened (one every five levels)
    int stars = 0;
    int starChests = 0;  // purple chests opened (one every 500 stars)
    int tips = 0, freezes = 0, recalls = 0;
    int coins = 0;
};

// `rows` is the level table played on the way (its row sizes earn the stars).
ReachedProfile ProfileReaching(int level, int modelCount, const std::vector<game::LevelModel>& rows);

// Writes it into the current data folder and settings store, as the game
// would have left them, with no unfinished level saved. Call before the
// scene is built.
void WriteReachedProfile(const ReachedProfile& profile);

}  // namespace app
