#pragma once

#include "engine/math/vec.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// Where UI rectangles lie in the play area, and where play-area points show
// in a UI rectangle.
class GetPositionTool {
public:
    // The play-area camera, found by its object's name "Play Camera" on first
    // use (and again once that scene has gone).
    static inline engine::Ref<engine::Camera> worldCamera;

    // The floor point beside the rectangle as the play camera sees it: under
    // its left edge (its right edge for "AutoTip"), half its height above its
    // pivot. (0, 0, 0) when no ray from there meets the floor "Plane".
    static engine::Vec3 GetWorldPosition(engine::RectTransform& rectTransform);
    // The world point as gameCamera shows it, in the local units of parentT
    // (z 0); (0, 0, 0) when it cannot be mapped into the rectangle's plane.
    // The canvases draw over the screen without a camera of their own, so
    // uiCamera may be null.
    static engine::Vec3 GetScreenPosition(const engine::Camera& gameCamera, engine::Vec3 pos,
                                          engine::RectTransform& parentT, const engine::Camera* uiCamera);
};

}  // namespace game
