/*
 * Stores the seen flag before asking for the close, so it is written even when there is no popup
 * manager to close the tip.
 */
#include "game/ui/coins_level_tip.h"

#include "engine/store/settings_store.h"
#include "game/core/game_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/pop_up_manager.h"

namespace game {

void CoinsLevelTip::OnCreate() { BindClick(okbutton.Get(), *this, &CoinsLevelTip::Click); }

void CoinsLevelTip::Click() {
    engine::SettingsStore::Current().SetInt(firstCoinKey, 1);
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->CloseCollectCoinLevelTip();
}

}  // namespace game
