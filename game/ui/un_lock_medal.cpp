/*
 * Drives the level-cleared popup: on start it fills the caption, binds the three buttons and asks
 * HomeUI whether a chest can be picked. The answer stays in isOpenTreasure and decides later where
 * the next button leads. Both ways out first tell the game manager to go back or go on, then have
 * the popup manager, if there is one, close the popup.
 */
#include "game/ui/un_lock_medal.h"

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/core/game_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/home_ui.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/extension_method.h"
#include "game/util/text_language.h"

namespace game {

namespace {

PopUpManager* Popups() { return GameManager::Instance().popUpManager.Get(); }

}  // namespace

void UnLockMedal::OnStart() {
    GameManager& manager = GameManager::Instance();
    if (text) {
        // With maxLevelID at 8, the caption is the translation of "Level", then " 7", a line break
        // and this word.
        const std::string clear = TranslatedOrTerm("Clear");
        // The level just passed.
        ExtensionMethod::Text_ChangeLanguage(*text, "Level", "",
                                             " " + std::to_string(manager.maxLevelID - 1) + "\n" + clear);
    }
    BindClick(closeButton.Get(), *this, &UnLockMedal::Close);
    BindClick(HomeButton.Get(), *this, &UnLockMedal::Close);
    BindClick(NextLevelButton.Get(), *this, &UnLockMedal::OnNextLevelClick);
    HomeUI& home = HomeUI::Instance();
    isOpenTreasure = home.CanPickLevelTreasure() || home.CanPickStarTreasure();
    if (isOpenTreasure) IsTreasure();
}

void UnLockMedal::OnDestroy() { GameManager::Instance().CheckShowShortInterstitialAd(); }

void UnLockMedal::Close() {
    GameManager::Instance().GameBack();
    if (PopUpManager* popups = Popups()) popups->CloseUnLockMedal();
}

// The chest waits at home: "next" goes there instead.
void UnLockMedal::IsTreasure() {
    if (HomeButton) HomeButton->GetObject().SetActive(false);
}

void UnLockMedal::OnNextLevelClick() {
    // Close already calls GameBack, so the return keeps GameNext from running as well.
    if (isOpenTreasure) {
        Close();
        return;
    }
    GameManager::Instance().GameNext();
    if (PopUpManager* popups = Popups()) popups->CloseUnLockMedal();
}

}  // namespace game
