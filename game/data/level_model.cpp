/*
 * Names the game modes and picks a level's mode: a non-Null mode on an existing GamePlay overrides
 * the row's own, so the answer can change during play.
 */
#include "game/data/level_model.h"

#include <string>

#include "game/core/game_play.h"

namespace game {

std::string GameTypeName(GameType type) {
    switch (type) {
        case GameType::Null: return "Null";
        case GameType::normal: return "normal";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

GameType LevelModel::Type() const {
    GamePlay* play = GamePlay::Existing();
    if (play && play->gameType != GameType::Null) return play->gameType;
    return type;
}

}  // namespace game
