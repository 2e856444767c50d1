#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "game/core/chess_item.h"
#include "game/scene/headless_game.h"

namespace app {

// What the bot sees of the board through the play camera: an item is in
// sight when its centre is on the screen and the ray through that point
// meets the item first (its top shows).
class BotSight {
public:
    explicit BotSight(game::HeadlessGame& world) : world_(world) {}

    engine::Vec2 ScreenPointOf(const game::ChessItem& item) const;
    bool InSight(const game::ChessItem& item) const;
    // The board's items in sight, in board order.
    std::vector<game::ChessItem*> ItemsInSight() const;
    // Screen pixels per world unit on the board's floor.
    float PixelsPerUnit() const;

private:
    game::HeadlessGame& world_;
};

}  // namespace app
