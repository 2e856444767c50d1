/*
 * Answers what the bot can see by handing the world's game to the free functions of board_sight,
 * and derives the floor's scale from the play camera.
 */
#include "app/bot_sight.h"

#include "app/board_sight.h"

namespace app {

engine::Vec2 BotSight::ScreenPointOf(const game::ChessItem& item) const {
    // The app:: prefix is needed: inside the class the bare name finds this member instead.
    return app::ScreenPointOf(world_.game, item);
}

bool BotSight::InSight(const game::ChessItem& item) const { return app::InSight(world_.game, item); }

std::vector<game::ChessItem*> BotSight::ItemsInSight() const {
    std::vector<game::ChessItem*> seen;
    for (const auto& item : world_.game.play->boardBuilder->allChess)
        if (item && InSight(*item)) seen.push_back(item.Get());
    return seen;
}

// Projects the board's centre and a point one unit along x: images at x 270 and 318, level with
// each other, give 48.
float BotSight::PixelsPerUnit() const {
    const engine::Camera& camera = *world_.game.playCamera;
    engine::Vec3 centre = world_.game.play->boarderT->Position();
    engine::Vec3 a = camera.WorldToScreenPoint(centre), b = camera.WorldToScreenPoint(centre + engine::Vec3{1, 0, 0});
    return engine::Vec2::Distance({a.x, a.y}, {b.x, b.y});
}

}  // namespace app
