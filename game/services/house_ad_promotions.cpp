/*
 * Turns a promotion's name into the call that opens it, using the home screen's own click handlers
 * for chests. An unknown name, a missing popup manager or, for chests, a home screen not on show
 * ends in false.
 */
#include "game/services/house_ad_promotions.h"

#include "game/core/game_manager.h"
#include "game/core/game_play.h"
#include "game/ui/home_ui.h"
#include "game/ui/pop_up_manager.h"

namespace game {

namespace {

HomeUI* HomeOnScreen() {
    HomeUI* home = GameManager::Instance().homeUI.Get();
    const bool shown = home && home->GetObject().ActiveInHierarchy() && !GamePlay::Instance().isPlaying;
    return shown ? home : nullptr;
}

}  // namespace

bool OpenHouseAdPromotion(const std::string& promotion) {
    PopUpManager* popups = GameManager::Instance().popUpManager.Get();
    if (promotion == "shop_free_coins" && popups) {
        popups->ShowShop();
        return true;
    }
    if (promotion == "chests") {
        // When both chests are ready the red one wins; one click opens one chest.
        HomeUI* home = HomeOnScreen();
        if (home && home->CanPickLevelTreasure()) {
            home->OnRedTreasureClick();
            return true;
        }
        if (home && home->CanPickStarTreasure()) {
            home->OnPurpleTreasureClick();
            return true;
        }
    }
    return false;
}

}  // namespace game
