#pragma once

#include "engine/scene/scene.h"

namespace game::content {

// The floor and walls of the board. The floor, "Plane" on layer 8, is a wide
// box whose top is at y = 0, large enough that any ray from the play camera
// through the screen meets it. The walls (box colliders 6 high, on the layer
// ray casts ignore so taps never stop on them) stand on the floor with their
// inner face at their origin, so placing a wall at a floor point puts the
// board's edge there. Their visible part is a low rounded rail.
struct PlayAreaSize {
    static constexpr float kFloorWidth = 12;    // x
    static constexpr float kFloorDepth = 24;    // z
    static constexpr float kWallHeight = 6;
    static constexpr float kWallThickness = 0.4f;
    // Where the walls stand until the screen layout moves them: around the
    // 2.7 × 4 strip items are scattered over, with a margin.
    static constexpr float kBoardHalfWidth = 1.65f;
    static constexpr float kBoardHalfDepth = 2.4f;
};

struct PlayAreaTemplate {
    engine::SceneObject* root = nullptr;  // "PlayArea"
    engine::SceneObject* floor = nullptr;  // "Plane"
    engine::SceneObject* topWall = nullptr;
    engine::SceneObject* bottomWall = nullptr;
    engine::SceneObject* leftWall = nullptr;
    engine::SceneObject* rightWall = nullptr;
};

PlayAreaTemplate MakePlayArea(engine::Scene& scene);

}  // namespace game::content
