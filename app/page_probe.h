#pragma once

#include <string>

#include "game/scene/game_scene.h"

namespace app {

// The running game as the page's script sees it, for the page's tests and
// tools, in one JSON object. Screen points are fractions of the canvas from
// its top left, so the page scales them to its own pixels:
//   {"home": bool, "playing": bool, "level": N (played or last played),
//    "unlocked": N (the level play starts), "coins": N, "board": N, "tray": N,
//    "screen": [width, height] and "safeArea": [x, y, width, height] in pixels
//    (from the lower left, as the engine has them),
//    "playButton": [x, y] and "leaderboardButton": [x, y] (while home shows them),
//    "nameField": [x, y], "name", "editingName": bool and "nameMessage" (while
//    the leaderboard shows the player's name),
//    "itemsInSight": [[x, y, kind], ...] (board items a tap would reach)}
std::string PageState(const game::GameScene& game);

}  // namespace app
