/*
 * Empties the static action slot before running the action, so that an action which stores a
 * successor does not lose it, then closes the popup.
 */
#include "game/ui/piggy_anim.h"

#include "game/core/game_manager.h"
#include "game/ui/pop_up_manager.h"

namespace game {

void Piggy_Anim::Finish() {
    if (OnCloseAction) {
        std::function<void()> action = std::move(OnCloseAction);
        OnCloseAction = nullptr;
        action();
    }
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->ClosePiggy_Anim();
}

}  // namespace game
