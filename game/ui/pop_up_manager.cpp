#include "game/ui/pop_up_manager.h"

#include "game/util/stand_in_calls.h"

namespace game {

bool PopUpManager::HasScalePopup() const {
    for (const auto& popup : currentScalePopList)
        if (popup) return true;
    return false;
}

void PopUpManager::ShowLevelTimeOut() { StandInCalls::Record("PopUpManager.ShowLevelTimeOut"); }

void PopUpManager::OpenLoadingAD() { StandInCalls::Record("PopUpManager.OpenLoadingAD"); }

void PopUpManager::CloseLoadingAD() { StandInCalls::Record("PopUpManager.CloseLoadingAD"); }

}  // namespace game
