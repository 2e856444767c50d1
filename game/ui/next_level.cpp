/*
 * Shows the unlock bar after a cleared level and leads on from it. ShowSlider starts the bar,
 * writes the level line and binds the buttons according to whether a chest is waiting, while
 * OnUpdate copies the moving fill into the percentage label. The static leave functions do the
 * actual work of both exits: they move the game first and then close the popup.
 */
#include "game/ui/next_level.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "game/core/game_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/home_ui.h"
#include "game/ui/model_unlock_bar.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/extension_method.h"
#include "game/util/text_language.h"

namespace game {

void NextLevel::OnUpdate() {
    if (progressText && slider) progressText->text = ModelUnlockBar::PercentText(slider->fillAmount);
}

void NextLevel::OnDestroy() { GameManager::Instance().CheckShowShortInterstitialAd(); }

void NextLevel::ShowSlider(float value) {
    HomeUI& home = HomeUI::Instance();
    const bool chestReady = home.CanPickLevelTreasure() || home.CanPickStarTreasure();
    if (slider) ModelUnlockBar::MoveTo(*slider, value);
    if (levelText) {
        const std::string clear = TranslatedOrTerm("Clear");
        ExtensionMethod::Text_ChangeLanguage(
            *levelText, "Level", "", " " + std::to_string(GameManager::Instance().currentLevelID) + "\n" + clear);
    }
    if (chestReady) {
        // The next button takes over the way home, so a separate home button would only duplicate
        // it.
        if (homeButton) ExtensionMethod::DestorySelf(homeButton->GetObject());
        BindClick(nextButton.Get(), *this, &NextLevel::GoToHome);
        return;
    }
    // Bound here and not at creation, because the target of the next button depends on chestReady.
    BindClick(nextButton.Get(), *this, &NextLevel::GoToNextLevel);
    BindClick(homeButton.Get(), *this, &NextLevel::GoToHome);
}

void NextLevel::GoToHome() { LeaveHome(); }
void NextLevel::GoToNextLevel() { LeaveToNextLevel(); }

void NextLevel::LeaveHome() {
    GameManager::Instance().GameBack();
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->CloseLevelNext();
}

void NextLevel::LeaveToNextLevel() {
    GameManager::Instance().GameNext();
    if (PopUpManager* popups = GameManager::Instance().popUpManager.Get()) popups->CloseLevelNext();
}

}  // namespace game
