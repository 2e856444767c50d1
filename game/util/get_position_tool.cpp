/*
 * Maps between UI rectangles and the play area in both directions. GetWorldPosition casts a ray
 * through a pixel beside the rectangle down to the floor, using the camera that PlayCamera caches
 * in the shared static reference. GetScreenPosition projects a world point with the camera its
 * caller passes and does not touch that cache.
 */
#include "game/util/get_position_tool.h"

#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Null when no engine runs, or when the object or its camera component is not found; the next call
// then searches again.
engine::Camera* PlayCamera() {
    if (!GetPositionTool::worldCamera && engine::Engine::HasCurrent())
        if (engine::SceneObject* object = engine::Engine::Current().GetScene().Find("Play Camera"))
            GetPositionTool::worldCamera = object->GetComponent<engine::Camera>();
    return GetPositionTool::worldCamera.Get();
}

}  // namespace

engine::Vec3 GetPositionTool::GetWorldPosition(engine::RectTransform& rectTransform) {
    engine::Camera* camera = PlayCamera();
    if (!camera) return {};
    // The canvases draw straight onto the screen: a UI point's world x, y are
    // its pixel. The rectangle's size is taken as it shows, in pixels too.
    const engine::Vec3 s = rectTransform.Position();
    std::array<engine::Vec3, 4> corners = rectTransform.WorldCorners();
    const float w = corners[3].x - corners[0].x, h = corners[1].y - corners[0].y;
    const bool autoTip = rectTransform.GetObject().Name() == "AutoTip";
    // With the pivot at (300, 200) and a size of 100 by 40 the probe is (250, 220), or (350, 220)
    // for "AutoTip".
    const engine::Vec2 probe{autoTip ? s.x + w / 2 : s.x - w / 2, s.y + h / 2};
    // Goes through every hit, because other colliders may lie on the same ray as the floor.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(camera->ScreenPointToRay(probe), engine::Physics::kInfinity,
                                     engine::LayerMask::kAllLayers))
        if (hit.collider && hit.collider->GetObject().Name() == "Plane") return hit.point;
    return {};
}

engine::Vec3 GetPositionTool::GetScreenPosition(const engine::Camera& gameCamera, engine::Vec3 pos,
                                                engine::RectTransform& parentT, const engine::Camera* /*uiCamera*/) {
    const engine::Vec3 screen = gameCamera.WorldToScreenPoint(pos);
    engine::Vec2 local;
    // A depth of zero or less puts the point level with or behind the camera, where its projected
    // x and y mean nothing.
    if (screen.z <= 0 ||
        !engine::RectTransform::ScreenPointToLocalPointInRectangle(parentT, {screen.x, screen.y}, local))
        return {};
    return {local.x, local.y, 0};
}

}  // namespace game
