/*
 * Steps through the screens between levels one popup at a time. AnswerPopup recognises the newest
 * popup by its component, presses the button that moves it on and returns true, so callers repeat
 * it until it returns false. Next-level screens and the home screen both check for a ready chest
 * before going on. Lines for the log are written to the caller's event list as chests and models
 * come up.
 */
#include "app/bot_screens.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/data/game_user_data.h"
#include "game/ui/coins_level_tip.h"
#include "game/ui/home_ui.h"
#include "game/ui/open_game_panel.h"
#include "game/ui/level_pass.h"
#include "game/ui/next_level.h"
#include "game/ui/next_level_new.h"
#include "game/ui/open_treasure_in_game.h"
#include "game/ui/setting_popup.h"
#include "game/ui/shop_panel.h"
#include "game/ui/show_medal_models.h"
#include "game/ui/take_score.h"
#include "game/ui/treasure_reward.h"
#include "game/ui/un_lock_medal.h"

namespace app {

namespace {

// Long enough for any popup's show animation.
constexpr double kPopupSeconds = 0.5;
// The chest opened on the next-level screen closes itself 2.6 s after the claim.
constexpr double kInGameChestSeconds = 3.2;
// The home screen's fly-in of a chest that has just become ready.
constexpr double kHomeFlyInSeconds = 2.2;
// The loading screen lasts at most about eleven seconds.
constexpr int kMostLoadingWaits = 40;
// Chests the home screen can offer one after the other.
constexpr int kMostHomeChests = 8;

// Tips and freezes are named only when there are some: a red chest with gold 17, idea 1 and freeze
// 0 gives "red chest: +17 coins, +1 tip".
std::string ChestLine(const game::TreasureReward& chest) {
    std::string line = std::string(chest.isPurple ? "purple" : "red") + " chest: +" + std::to_string(chest.gold) +
                       " coins";
    if (chest.idea > 0) line += ", +" + std::to_string(chest.idea) + (chest.idea == 1 ? " tip" : " tips");
    if (chest.freeze > 0) line += ", +" + std::to_string(chest.freeze) + (chest.freeze == 1 ? " freeze" : " freezes");
    return line;
}

// Models are counted from 1 in table order, as the player meets them.
std::string UnlockLine(int unlockedBefore, int tableSize) {
    // Eight at a time, capped by the table: with 8 unlocked before and 207 in the table the line
    // says 9 to 16, with 204 before it says 205 to 207, and with 207 before nothing is left.
    const int last = std::min(unlockedBefore + 8, tableSize);
    if (last <= unlockedBefore) return "no models left to unlock";
    return "models " + std::to_string(unlockedBefore + 1) + " to " + std::to_string(last) + " unlocked";
}

// Requires that the manager has its home screen; AtHome is the one place that tests for it.
game::HomeUI& Home() { return *game::GameManager::Instance().homeUI; }

// A button that is missing or hidden is skipped without a word, so callers cannot tell whether a
// tap took place.
void TapButton(BotFinger& finger, const engine::Ref<engine::Button>& button) {
    if (button && button->GetObject().ActiveInHierarchy()) finger.Tap(button->GetObject());
}

}  // namespace

bool BotScreens::AtHome() const {
    game::GameScene& game = finger_.World().game;
    return !game.play->isPlaying && game.manager->homeUI && game.manager->homeUI->GetObject().ActiveInHierarchy();
}

// A branch that answers falls through to the shared wait at the end, which lets the tap take
// effect before the caller looks again. False means that nothing is fully shown, or that the popup
// is not one handled here.
bool BotScreens::AnswerPopup(int& stars) {
    engine::SceneObject* popup = finger_.NewestPopup();
    if (!popup) return false;
    const std::string& name = popup->Name();
    if (auto* pass = popup->GetComponent<game::LevelPass>()) {
        // Read before the tap, while the popup is certain to be there still.
        stars += pass->medalStarCount;
        TapButton(finger_, pass->claimButton);
    } else if (auto* chest = popup->GetComponent<game::TreasureReward>()) {
        events_.push_back(ChestLine(*chest));
        TapButton(finger_, chest->openButton);  // opens
        finger_.Wait(kPopupSeconds);
        TapButton(finger_, chest->openButton);  // claims
    } else if (auto* inGame = popup->GetComponent<game::OpenTreasureInGame>()) {
        // The red reward is taken when there is one, otherwise the purple; with neither, nothing
        // is tapped and the popup counts as unanswered.
        game::TreasureReward* kept = inGame->redReward ? inGame->redReward.Get() : inGame->purpleReward.Get();
        if (!kept) return false;
        events_.push_back(ChestLine(*kept));
        TapButton(finger_, kept->openButton);
        finger_.Wait(kInGameChestSeconds);
    } else if (auto* models = popup->GetComponent<game::ShowMedalModels>()) {
        // Taken before OK is pressed, so that the line starts from the old count even if the press
        // changes it.
        const int before = game::GameUserData::instance().data.unlockChess;
        const int table = static_cast<int>(game::GameManager::Instance().chessModels.size());
        TapButton(finger_, models->okButton);
        events_.push_back(UnlockLine(before, table));
    } else if (auto* cleared = popup->GetComponent<game::UnLockMedal>()) {
        TapButton(finger_, cleared->NextLevelButton);
    } else if (popup->GetComponent<game::NextLevel_New>() || popup->GetComponent<game::NextLevel>()) {
        AnswerNextLevel(*popup);
    } else if (auto* tip = popup->GetComponent<game::CoinsLevelTip>()) {
        TapButton(finger_, tip->okbutton);
    } else if (auto* rating = popup->GetComponent<game::TakeScore>()) {
        // Four stars: the player's opinion is told without a store page opening.
        TapButton(finger_, rating->starButtons[3]);
        finger_.Wait(kPopupSeconds);
        TapButton(finger_, rating->submitButton);
    } else if (auto* shop = popup->GetComponent<game::ShopPanel>()) {
        TapButton(finger_, shop->closeButton);
    } else if (auto* settings = popup->GetComponent<game::SettingPopup>()) {
        TapButton(finger_, settings->closeButton);
    } else if (name != "ShowSlider" && name != "Piggy_Anim") {  // these go on by themselves
        return false;
    }
    finger_.Wait(kPopupSeconds);
    return true;
}

// A chest that is ready is opened on the spot; then on to the next level.
void BotScreens::AnswerNextLevel(engine::SceneObject& popup) {
    if (auto* next = popup.GetComponent<game::NextLevel_New>()) {
        game::HomeUI& home = Home();
        // A ready level chest comes before a star chest, and the next button is pressed only when
        // neither is ready.
        if (home.CanPickLevelTreasure())
            TapButton(finger_, next->redButton);
        else if (home.CanPickStarTreasure())
            TapButton(finger_, next->purpleButton);
        else
            TapButton(finger_, next->nextButton);
        return;
    }
    // The caller has already found one of the two next-level components, so this one exists when
    // the other does not.
    TapButton(finger_, popup.GetComponent<game::NextLevel>()->nextButton);
}

// Stops at the first popup that cannot be answered as well as when none is left. Stars counted on
// the way are dropped.
void BotScreens::AnswerAllPopups() {
    int ignored = 0;
    while (!finger_.Stopped() && AnswerPopup(ignored)) {
    }
}

void BotScreens::StartFromHome() {
    // A player taps nothing until the loading screen has gone.
    for (int i = 0; i < kMostLoadingWaits && game::OpenGamePanel::IsShowing(); ++i) finger_.Wait(kPopupSeconds);
    // Leaves time for a chest to arrive, so that the checks below and the taps on its button find
    // it in place.
    finger_.Wait(kHomeFlyInSeconds);
    game::HomeUI& home = Home();
    // Readiness is asked again on every round, since opening one chest may leave another ready.
    // The bound keeps a chest that stays ready from holding the bot here for ever.
    for (int i = 0; i < kMostHomeChests && !finger_.Stopped(); ++i) {
        if (home.CanPickLevelTreasure())
            TapButton(finger_, home.redTreasureButton);
        else if (home.CanPickStarTreasure())
            TapButton(finger_, home.purpleTreasureButton);
        else
            break;
        finger_.Wait(kPopupSeconds);
        // The opened chest's popups must be finished first: they would otherwise still be up when
        // the next chest or the play button is tapped.
        AnswerAllPopups();
        finger_.Wait(kHomeFlyInSeconds);
    }
    TapButton(finger_, home.playButton);
}

}  // namespace app
