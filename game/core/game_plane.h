#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace game {

// The play area's four walls. Until the walls follow the level screen's
// frame, they stay where the scene put them; each level start gives them
// their tilt.
class GamePlane : public engine::Component {
public:
    engine::Ref<engine::SceneObject> topWall;
    engine::Ref<engine::SceneObject> leftWall;
    engine::Ref<engine::SceneObject> rightWall;
    engine::Ref<engine::SceneObject> bottomWall;

    bool HasWalls() const { return topWall && leftWall && rightWall && bottomWall; }
    // The frame back to its start-up layout and the top wall under it.
    void OriginTop();
    // Top (-1, 0, 0), left (0, 0, -8), right (0, 0, 8); the bottom keeps its own.
    void OriginWall();
};

}  // namespace game
