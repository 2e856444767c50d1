#pragma once

#include "engine/math/vec.h"
#include "game/core/chess_item.h"
#include "game/scene/game_scene.h"

namespace app {

// What a player sees of the board: where an item is on the screen, and
// whether a tap there reaches it.
engine::Vec2 ScreenPointOf(const game::GameScene& game, const game::ChessItem& item);
// On the screen, and the first thing the ray through its point meets.
bool InSight(const game::GameScene& game, const game::ChessItem& item);

}  // namespace app
