#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/bot_player.h"
#include "app/human_model.h"
#include "game/data/level_table_design.h"

namespace app {

// A stretch of one level table played by the modelled person in a fresh
// headless game: the table is offered as the downloaded one (the built-in
// table is simply the game's own), the player starts at `fromLevel` with the
// profile a player reaching it has, and plays `levels` levels in a row. A
// level it cannot win (no coins to continue, and two restarts lost as well)
// is recorded and the run goes on at the next level in a new game, with the
// profile a player reaching that one has.
struct TableRun {
    game::LevelTableStyle table = game::LevelTableStyle::BuiltIn;
    HumanPace pace = AveragePlayer();
    std::uint64_t seed = 1;
    int fromLevel = 1;
    int levels = game::kLevelTableRows;
    std::filesystem::path folder;  // the game's data folder; emptied first
};

// Every level's result, in order; `done` hears each one as it ends.
std::vector<BotLevelResult> PlayTable(const TableRun& run, const std::function<void(const BotLevelResult&)>& done = {});

}  // namespace app
