#include "game/core/game_plane.h"

#include "game/util/stand_in_calls.h"

namespace game {

void GamePlane::OriginTop() { StandInCalls::Record("GamePlane.OriginTop"); }

void GamePlane::OriginWall() {
    if (topWall) topWall->GetTransform().SetEulerAngles({-1, 0, 0});
    if (leftWall) leftWall->GetTransform().SetEulerAngles({0, 0, -8});
    if (rightWall) rightWall->GetTransform().SetEulerAngles({0, 0, 8});
}

}  // namespace game
