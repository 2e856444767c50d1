#pragma once

#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/fix_head_layout.h"

namespace game {

// Fits the play area to the screen: each wall goes to the point of the floor
// under the matching edge marker of the level screen's frame, as the play
// camera sees it. The frame first gives up half the notch's height, which
// the header grows into.
class GamePlane : public engine::Component {
public:
    static constexpr int kPlaneLayerMask = 1 << 8;
    static constexpr float kWallRayLength = 20;

    engine::Ref<engine::Camera> playCamera;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<FixHeadLayout> headLayout;
    engine::Ref<engine::RectTransform> border;
    engine::Ref<engine::SceneObject> topWall;
    engine::Ref<engine::SceneObject> leftWall;
    engine::Ref<engine::SceneObject> rightWall;
    engine::Ref<engine::SceneObject> bottomWall;
    engine::Ref<engine::Transform> borderHelpL;
    engine::Ref<engine::Transform> borderHelpR;
    engine::Ref<engine::Transform> borderHelpT;
    engine::Ref<engine::Transform> borderHelpB;
    engine::Vec2 originSize;
    engine::Vec3 originPos;

    void OnCreate() override;
    void OnStart() override;

    bool HasWalls() const { return topWall && leftWall && rightWall && bottomWall; }
    void SetTop() { PlaceWall(topWall.Get(), borderHelpT.Get()); }
    void SetBottom() { PlaceWall(bottomWall.Get(), borderHelpB.Get()); }
    // The frame back to its start-up layout and the top wall under it.
    void OriginTop();
    // Top (-1, 0, 0), left (0, 0, -8), right (0, 0, 8); the bottom keeps its own.
    void OriginWall();
    // The frame shortened and lowered by half of fixY, then one wall again.
    void RefreshTop(float fixY);
    void RefreshBottom(float fixY);
    // The frame's bottom edge that much higher than at start-up (its top
    // stays), then the bottom wall under it again; 0 puts it back.
    void RaiseBottom(float units);
    void VerticalWall();

private:
    // The start-up step: the frame gives up half the notch, then every wall
    // goes under its marker. Once, before the first frame or before the
    // first level start if that comes sooner (the frame's start-up layout is
    // what every level start returns to).
    void FitToScreen();
    void PlaceWall(engine::SceneObject* wall, engine::Transform* marker);
    void SetFrame(engine::Vec2 size, engine::Vec3 localPosition);
    // From the start-up layout: fixY / 2 off the height and the y.
    void ShrinkFrame(float fixY);

    bool fitted_ = false;
};

}  // namespace game
