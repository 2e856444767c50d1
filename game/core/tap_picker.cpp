/*
 * Turns a click into a pick: one ray from portalCamera through the screen point decides between an
 * item, the floor and nothing. OnPointerClick only forwards to TapAt, which needs just a point and
 * no event.
 */
#include "game/core/tap_picker.h"

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "game/core/chess_item.h"
#include "game/core/game_play.h"

namespace game {

void TapPicker::OnPointerClick(const engine::PointerEventData& event) { TapAt(event.position); }

void TapPicker::TapAt(engine::Vec2 screenPoint) {
    if (!isCanClick || !portalCamera) return;
    auto hit = engine::Physics::Raycast(portalCamera->ScreenPointToRay(screenPoint));
    if (!hit || !hit->collider) return;
    engine::SceneObject& object = hit->collider->GetObject();
    GamePlay& play = GamePlay::Instance();
    if (auto* item = object.GetComponent<ChessItem>()) {
        // The status test sits inside the item branch, so a tray item never reaches the floor
        // test.
        if (item->statusType != ChessItem::StatusType::buffer) play.AddChess(*item);
    } else if (object.Layer() == engine::LayerMask::NameToLayer("Plane") && play.boardBuilder) {
        play.boardBuilder->CheckNearChess(hit->point);
    }
}

}  // namespace game
