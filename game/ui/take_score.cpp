/*
 * On destruction opens the piggy-bank popup if asked, then runs the pending action, emptying its
 * static slot first so that a newly stored one survives.
 */
#include "game/ui/take_score.h"

#include "game/core/game_manager.h"
#include "game/ui/pop_up_manager.h"

namespace game {

void TakeScore::OnDestroy() {
    if (isShopPig) {
        if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->OpenPiggy_Anim(50);
    }
    if (OnCloseAction) {
        std::function<void()> action = std::move(OnCloseAction);
        OnCloseAction = nullptr;
        action();
    }
}

}  // namespace game
