/*
 * Keeps the four walls of the play area under the edge markers of a UI frame. FitToScreen runs
 * once, shrinks the frame for the notch and stores the result as originSize and originPos; the
 * later frame changes are all measured from that pair. Each public change of the frame therefore
 * calls FitToScreen first, then SetFrame, then places the wall it affects again.
 */
#include "game/core/game_plane.h"

#include "engine/physics/physics.h"
#include "game/core/game_manager.h"

namespace game {

namespace {

engine::Transform* Marker(engine::RectTransform& border, const char* name) { return border.Find(name); }

}  // namespace

void GamePlane::OnCreate() {
    if (!border) return;
    borderHelpL = Marker(*border, "Left");
    borderHelpR = Marker(*border, "Right");
    borderHelpT = Marker(*border, "Top");
    borderHelpB = Marker(*border, "Bottom");
}

void GamePlane::OnStart() { FitToScreen(); }

void GamePlane::FitToScreen() {
    if (fitted_) return;
    fitted_ = true;
    if (border) {
        float space = headLayout ? headLayout->space : 0;
        engine::Rect frame = border->Rect();
        engine::Vec3 p = border->LocalPosition();
        SetFrame({frame.width, frame.height - space * 0.5f}, {p.x, p.y - space * 0.5f, p.z});
        // Read back after the change, so the stored layout already leaves out the notch. With a
        // space of 80, height and y are both 40 lower than before.
        frame = border->Rect();
        originSize = {frame.width, frame.height};
        originPos = border->LocalPosition();
    }
    // The cameras are fetched before the first PlaceWall, which does nothing without a play
    // camera.
    GameManager& manager = GameManager::Instance();
    playCamera = manager.playCamera;
    uiCamera = manager.uiCamera;
    PlaceWall(leftWall.Get(), borderHelpL.Get());
    SetBottom();
    PlaceWall(rightWall.Get(), borderHelpR.Get());
    SetTop();
}

void GamePlane::SetFrame(engine::Vec2 size, engine::Vec3 localPosition) {
    border->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    border->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    border->SetLocalPosition(localPosition);
}

// Casts a ray from the play camera through the marker's screen point and moves the wall to where
// it hits. If it hits nothing on the plane layer within kWallRayLength, the wall stays where it
// was.
void GamePlane::PlaceWall(engine::SceneObject* wall, engine::Transform* marker) {
    if (!wall || !marker || !playCamera) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(marker)) rect->SyncFromRoot();
    engine::Vec3 world = marker->Position();
    // On an overlay canvas, with no UI camera, world units are screen pixels.
    engine::Vec3 screen = uiCamera ? uiCamera->WorldToScreenPoint(world) : world;
    auto hit = engine::Physics::Raycast(playCamera->ScreenPointToRay({screen.x, screen.y}), kWallRayLength,
                                        kPlaneLayerMask);
    if (hit) wall->GetTransform().SetPosition(hit->point);
}

void GamePlane::OriginTop() {
    FitToScreen();
    if (border) SetFrame(originSize, originPos);
    SetTop();
}

void GamePlane::OriginWall() {
    if (topWall) topWall->GetTransform().SetEulerAngles({-1, 0, 0});
    if (leftWall) leftWall->GetTransform().SetEulerAngles({0, 0, -8});
    if (rightWall) rightWall->GetTransform().SetEulerAngles({0, 0, 8});
}

// Repeated calls do not add up: ShrinkFrame(100) twice still leaves the height 50 below
// originSize.y.
void GamePlane::ShrinkFrame(float fixY) {
    FitToScreen();
    if (!border) return;
    SetFrame({originSize.x, originSize.y - fixY * 0.5f}, {originPos.x, originPos.y - fixY * 0.5f, originPos.z});
}

void GamePlane::RefreshTop(float fixY) {
    ShrinkFrame(fixY);
    SetTop();
}

void GamePlane::RefreshBottom(float fixY) {
    ShrinkFrame(fixY);
    SetBottom();
}

// The position stays and only the height shrinks, which raises the bottom edge as long as the
// frame's pivot is at its top.
void GamePlane::RaiseBottom(float units) {
    FitToScreen();
    if (border) SetFrame({originSize.x, originSize.y - units}, originPos);
    SetBottom();
}

void GamePlane::VerticalWall() {
    for (engine::SceneObject* wall : {topWall.Get(), leftWall.Get(), rightWall.Get(), bottomWall.Get()})
        if (wall) wall->GetTransform().SetEulerAngles({0, 0, 0});
}

}  // namespace game
