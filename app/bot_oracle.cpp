/*
 * Picks its next item straight from the board data, limited to what is in sight. Each Move waits
 * for the tray, chooses a target, presses it and then waits out the pace, which also runs the
 * frames that deliver the lift.
 */
#include "app/bot_oracle.h"

#include <map>

namespace app {

namespace {

// A person takes in the board before the first tap.
constexpr double kLookSeconds = 1.5;

}  // namespace

void OraclePlayer::BeginLevel() { finger_.Wait(kLookSeconds); }

game::ChessItem* OraclePlayer::PartnerInSight(int id) const {
    for (const auto& item : world_.game.play->boardBuilder->allChess)
        if (item && item->id == id && sight_.InSight(*item)) return item.Get();
    return nullptr;
}

game::ChessItem* OraclePlayer::ChooseTarget() const {
    game::GamePlay& play = *world_.game.play;
    const auto& tray = play.bufferManager->chessList;
    if (tray.size() == 1 && tray.front()) {
        if (game::ChessItem* partner = PartnerInSight(tray.front()->id)) return partner;
    }
    std::map<int, int> seen;
    game::ChessItem* anyVisible = nullptr;
    for (game::ChessItem* item : sight_.ItemsInSight()) {
        if (!anyVisible) anyVisible = item;
        // The second item of a kind proves a pair is visible: with kinds 4, 7, 4 in sight the
        // third stops the search, and either of the two 4s may be returned.
        if (++seen[item->id] == 2) return PartnerInSight(item->id);
    }
    return anyVisible;
}

void OraclePlayer::Move(BotLevelResult& result) {
    finger_.WaitForTray();
    if (game::ChessItem* target = ChooseTarget()) {
        finger_.Press(sight_.ScreenPointOf(*target));
        ++result.taps;
    }
    finger_.Wait(pace_);
}

}  // namespace app
