/*
 * Drives two popups, one for a failed level and one for a paused game. Each binds its buttons when
 * created, and a home or restart press first tells the game manager to go back or restart, then
 * asks the popup manager to close the popup. Both run the manager's interstitial check when
 * destroyed, so it follows whichever button was used to leave.
 */
#include "game/ui/level_fail.h"

#include <string>

#include "game/core/game_manager.h"
#include "game/services/event_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/game_play_ui.h"
#include "game/ui/pop_up_manager.h"

namespace game {

namespace {

PopUpManager* Popups() { return GameManager::Instance().popUpManager.Get(); }

}  // namespace

void LevelFail::OnCreate() {
    BindClick(homeButton.Get(), *this, &LevelFail::PressHome);
    BindClick(restartButton.Get(), *this, &LevelFail::PressRestar);
}

void LevelFail::OnEnable() {
    GamePlay* play = GameManager::Instance().gamePlay.Get();
    // Read again on each enable, so the label follows the play screen's current count; without a
    // play screen it shows 0.
    starCount = play && play->gamePlayUI ? play->gamePlayUI->starCount : 0;
    if (starText) starText->text = std::to_string(starCount);
}

void LevelFail::OnDestroy() { GameManager::Instance().CheckShowShortInterstitialAd(); }

void LevelFail::PressHome() {
    GameManager::Instance().GameBack();
    // The popup manager can be null; the game has already gone back by then, and just the closing
    // is skipped.
    if (PopUpManager* popups = Popups()) popups->CloseLevelFailed();
    EventManager::TrackWithLevel("level_final_fail");
}

void LevelFail::PressRestar() {
    GameManager::Instance().GameRestart();
    if (PopUpManager* popups = Popups()) popups->CloseLevelFailed();
    EventManager::TrackWithLevel("level_fail_restart");
}

void LevelPause::OnCreate() {
    BindClick(closeButton.Get(), *this, &LevelPause::PressClose);
    BindClick(restartButton.Get(), *this, &LevelPause::PressRestart);
    BindClick(homeButton.Get(), *this, &LevelPause::PressHome);
}

void LevelPause::OnStart() { BaseEventManager::Track("game_click_pause"); }

void LevelPause::OnDestroy() { GameManager::Instance().CheckShowShortInterstitialAd(); }

// The one press on this popup that calls neither GameBack nor GameRestart, so the level is left as
// it stands.
void LevelPause::PressClose() {
    BaseEventManager::Track("pause_click_close");
    if (PopUpManager* popups = Popups()) popups->CloseGamePause();
}

void LevelPause::PressRestart() {
    BaseEventManager::Track("pause_click_restart");
    GameManager::Instance().GameRestart();
    if (PopUpManager* popups = Popups()) popups->CloseGamePause();
}

void LevelPause::PressHome() {
    BaseEventManager::Track("pause_click_home");
    GameManager::Instance().GameBack();
    if (PopUpManager* popups = Popups()) popups->CloseGamePause();
}

}  // namespace game
