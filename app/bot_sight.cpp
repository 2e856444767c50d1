#include "app/bot_sight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"

namespace app {

engine::Vec2 BotSight::ScreenPointOf(const game::ChessItem& item) const {
    engine::Vec3 p = world_.game.playCamera->WorldToScreenPoint(item.GetTransform().Position());
    return {p.x, p.y};
}

bool BotSight::InSight(const game::ChessItem& item) const {
    engine::Vec2 s = ScreenPointOf(item);
    if (s.x < 0 || s.y < 0 || s.x >= engine::Screen::Width() || s.y >= engine::Screen::Height()) return false;
    auto hit = engine::Physics::Raycast(world_.game.playCamera->ScreenPointToRay(s));
    return hit && hit->collider && &hit->collider->GetObject() == &item.GetObject();
}

std::vector<game::ChessItem*> BotSight::ItemsInSight() const {
    std::vector<game::ChessItem*> seen;
    for (const auto& item : world_.game.play->boardBuilder->allChess)
        if (item && InSight(*item)) seen.push_back(item.Get());
    return seen;
}

float BotSight::PixelsPerUnit() const {
    const engine::Camera& camera = *world_.game.playCamera;
    engine::Vec3 centre = world_.game.play->boarderT->Position();
    engine::Vec3 a = camera.WorldToScreenPoint(centre), b = camera.WorldToScreenPoint(centre + engine::Vec3{1, 0, 0});
    return engine::Vec2::Distance({a.x, a.y}, {b.x, b.y});
}

}  // namespace app
