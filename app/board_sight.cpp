/*
 * Projects an item's position through the play camera and casts a ray back through that point to
 * learn whether a tap there would reach it.
 */
#include "app/board_sight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"

namespace app {

engine::Vec2 ScreenPointOf(const game::GameScene& game, const game::ChessItem& item) {
    engine::Vec3 p = game.playCamera->WorldToScreenPoint(item.GetTransform().Position());
    return {p.x, p.y};
}

bool InSight(const game::GameScene& game, const game::ChessItem& item) {
    engine::Vec2 s = ScreenPointOf(game, item);
    if (s.x < 0 || s.y < 0 || s.x >= engine::Screen::Width() || s.y >= engine::Screen::Height()) return false;
    auto hit = engine::Physics::Raycast(game.playCamera->ScreenPointToRay(s));
    // Objects are compared by address, so a twin lying in front still hides the item.
    return hit && hit->collider && &hit->collider->GetObject() == &item.GetObject();
}

}  // namespace app
