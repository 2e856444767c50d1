/*
 * Turns pointer events into rays through portalCamera by two routes. Press and drag go through
 * ScreenPoint, which maps the screen point to a 0 to 1 position on the texture, and then
 * CastMiniMapRayToWorld, which moves the highlight. A click casts straight from its screen
 * position and hands the item to GamePlay. targetChess remembers the highlighted item between
 * events so that ResetTarget can undo it.
 */
#include "game/core/ray_cast.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "game/core/game_play.h"

namespace game {

namespace {

ChessItem* ItemOn(engine::Collider& collider) { return collider.GetObject().GetComponent<ChessItem>(); }

}  // namespace

void RayCast::OnCreate() {
    rawImage = GetComponent<engine::RawImage>();
    rawImgRectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    // The flag is static and outlives the component, so a value left off earlier would otherwise
    // carry over.
    isCanClick = true;
}

void RayCast::ScreenPoint(const engine::PointerEventData& eventData) {
    if (!rawImgRectTransform || !rawImage || !rawImage->texture) return;
    engine::Vec2 local;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*rawImgRectTransform, eventData.position, local))
        return;
    engine::Rect r = rawImgRectTransform->Rect();
    float w = static_cast<float>(rawImage->texture->Width());
    float h = static_cast<float>(rawImage->texture->Height());
    if (r.width <= 0 || r.height <= 0 || w <= 0 || h <= 0) return;
    // With r.x = -200, r.width = 400 and a texture 800 wide, local.x = 100 gives 600 texels and u
    // = 0.75. The clamp keeps points beyond the edge at 0 or 1.
    float u = std::clamp((local.x - r.x) * w / r.width, 0.0f, w) / w;
    float v = std::clamp((local.y - r.y) * h / r.height, 0.0f, h) / h;
    CastMiniMapRayToWorld({u, v});
}

void RayCast::CastMiniMapRayToWorld(engine::Vec2 localCursor) {
    if (!portalCamera) return;
    engine::Vec2 pixel{localCursor.x * static_cast<float>(portalCamera->PixelWidth()),
                       localCursor.y * static_cast<float>(portalCamera->PixelHeight())};
    auto hit = engine::Physics::Raycast(portalCamera->ScreenPointToRay(pixel));
    if (!hit || !hit->collider) return;  // the highlight stays
    ChessItem* item = ItemOn(*hit->collider);
    if (!item) {
        ResetTarget();
        return;
    }
    // The old highlight must go before the new target is stored, since ResetTarget works on
    // targetChess and then empties it.
    if (targetChess.Get() != item) ResetTarget();
    targetChess = item;
    item->Touch();
}

void RayCast::ResetTarget() {
    if (ChessItem* item = targetChess.Get()) item->OutTouch();
    targetChess = nullptr;
    if (ChessItem* item = preMoveChess.Get()) item->OutTouch();
    preMoveChess = nullptr;
}

void RayCast::OnPointerClick(const engine::PointerEventData& event) {
    if (!isCanClick || !portalCamera) return;
    auto hit = engine::Physics::Raycast(portalCamera->ScreenPointToRay(event.position));
    if (!hit || !hit->collider) return;
    GamePlay& play = GamePlay::Instance();
    if (ChessItem* item = ItemOn(*hit->collider)) {
        // A tray item is already picked.
        if (item->statusType != ChessItem::StatusType::buffer) play.AddChess(*item);
    } else if (hit->collider->GetObject().Layer() == engine::LayerMask::NameToLayer("Plane") && play.boardBuilder) {
        play.boardBuilder->CheckNearChess(hit->point);
    }
}

}  // namespace game
