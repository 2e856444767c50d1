// The level controller's tutorial hand, on the guided first level.
#include "game/core/game_manager.h"
#include "game/core/game_play.h"

namespace game {

namespace {

bool LiesOnTheBoard(const ChessItem& item) {
    return item.statusType == ChessItem::StatusType::normal && item.GetObject().Layer() == ChessItem::kBoardLayer;
}

}  // namespace

ChessItem* GamePlay::HelpTarget() const {
    if (!boardBuilder) return nullptr;
    int wanted = -1;
    if (bufferManager && bufferManager->Count() == 1 && bufferManager->chessList.front())
        wanted = bufferManager->chessList.front()->id;
    const auto& board = boardBuilder->allChess;
    ChessItem* any = nullptr;
    for (auto it = board.rbegin(); it != board.rend(); ++it) {
        ChessItem* item = it->Get();
        if (!item || !LiesOnTheBoard(*item)) continue;
        if (item->id == wanted || wanted < 0) return item;
        if (!any) any = item;
    }
    return any;
}

// The Part's rule points at the last item of the board's list, which after a
// wrong pair is the item flying back from the tray, and pays no heed to what
// the player picked: the hand points at what can be picked and completes the
// pair in the tray instead.
void GamePlay::CheckHelpTip() {
    if (GameManager::Instance().maxLevelID != 1 && levelData.targets != 1) return;
    if (!boardBuilder || !gamePlayUI) return;
    ChessItem* target = boardBuilder->allChess.size() < 5 ? nullptr : HelpTarget();
    helpTarget = target;
    if (target)
        gamePlayUI->HelpHandAnima(target->GetTransform().Position());
    else
        gamePlayUI->DisHelpHandAnima();
}

void GamePlay::OnUpdate() {
    if (!helpTarget || !gamePlayUI || !gamePlayUI->helpHead || !gamePlayUI->helpHead->ActiveSelf()) return;
    ChessItem* target = HelpTarget();
    if (!target) return;  // everything in flight: the hand waits where it is
    if (target != helpTarget.Get()) {
        helpTarget = target;
        gamePlayUI->HelpHandAnima(target->GetTransform().Position());
    } else {
        gamePlayUI->FollowHelpHand(target->GetTransform().Position());
    }
}

}  // namespace game
