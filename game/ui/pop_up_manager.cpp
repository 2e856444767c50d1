/*
 * Each operation hands its template to the base class, which shows or closes it by scale or by
 * fade; a popup is closed in the same style in which it is shown. Operations with arguments take
 * the popup object returned by the show call, look up its component and pass the arguments on.
 * When there is no popup or no such component, that setup is skipped. The medal and next-level
 * operations first choose between two templates by a configuration flag.
 */
#include "game/ui/pop_up_manager.h"

#include <string>

#include "game/data/global_config.h"
#include "game/ui/next_level.h"
#include "game/ui/next_level_new.h"
#include "game/ui/open_treasure_in_game.h"
#include "game/ui/piggy_anim.h"
#include "game/ui/show_medal_models.h"
#include "game/ui/show_slider.h"
#include "game/ui/take_score.h"
#include "game/ui/treasure_reward.h"

namespace game {

namespace {

// Read on each call and not stored, so a show and its close reach the same template only while the
// flag keeps its value between them.
bool NewNextLevel() { return GlobalConfig::GetGameConfig().show_new_next_level; }

}  // namespace

void PopUpManager::ShowSettings() { ShowScale(settings); }
void PopUpManager::CloseSettings() { CloseScale(settings); }
void PopUpManager::ShowGamePause() { ShowScale(gamePause); }
void PopUpManager::CloseGamePause() { CloseScale(gamePause); }
void PopUpManager::ShowLevelSuccess() { ShowScale(levelSuccess); }
void PopUpManager::CloseLevelSuccess() { CloseScale(levelSuccess); }
void PopUpManager::ShowLevelFailed() { ShowScale(levelFailed); }
void PopUpManager::CloseLevelFailed() { CloseScale(levelFailed); }
void PopUpManager::ShowLevelTimeOut() { ShowScale(levelTimeOut); }
void PopUpManager::CloseLevelTimeOut() { CloseScale(levelTimeOut); }
// The cover stays up for the popup that follows.
void PopUpManager::CloseLevelTimeOutNoCover() { CloseScale(levelTimeOut, true); }

void PopUpManager::ShowBuyProp(BuyProp::BuyHintType type) {
    engine::SceneObject* popup = ShowScale(buyProp);
    if (!popup) return;
    // The type is handed over after the popup is shown, because the component is found on the
    // object that ShowScale returns.
    if (auto* offer = popup->GetComponent<BuyProp>()) offer->InitTheAttritube(type);
}
void PopUpManager::CloseBuyProp() { CloseScale(buyProp); }

void PopUpManager::ShowReward() { ShowScale(treasureRewrad); }
// Uses the same template as ShowReward and then recolours the chest, so CloseReward serves both.
void PopUpManager::ShowPurpleReward() {
    if (engine::SceneObject* popup = ShowScale(treasureRewrad))
        if (auto* chest = popup->GetComponent<TreasureReward>()) chest->ChangeToPurple();
}
void PopUpManager::CloseReward() { CloseScale(treasureRewrad); }

void PopUpManager::ShowShop() { ShowFade(shop); }
void PopUpManager::CloseShop() { CloseFade(shop); }

void PopUpManager::ShowUnLockMedal() {
    if (NewNextLevel()) {
        // The newer screen doubles as the medal popup, here with its unlock bar at 0. It is the
        // same template that ShowLevelNext uses, so either close operation acts on it.
        if (engine::SceneObject* popup = ShowScale(NextLevel_new))
            if (auto* screen = popup->GetComponent<NextLevel_New>()) screen->ShowSlider(0);
    } else {
        ShowScale(UnLockMedal);
    }
}
void PopUpManager::CloseUnLockMedal() { CloseScale(NewNextLevel() ? NextLevel_new : UnLockMedal); }

// Inside this class the plain name ShowMedalModels means this method, so the component type needs
// the game:: prefix. ShowSlider and NextLevel, which are also fields, need it for the same reason.
void PopUpManager::ShowMedalModels(const std::vector<engine::SceneObject*>& goes) {
    if (engine::SceneObject* popup = ShowFade(MedalModels))
        if (auto* models = popup->GetComponent<game::ShowMedalModels>()) models->ChangeMeshes(goes);
}
void PopUpManager::CloseMedalModels() { CloseFade(MedalModels); }

// The callback is moved into the bar. If the popup or its component is not there, it is dropped
// without being run, so nothing essential should depend on it alone.
void PopUpManager::ShowShowSlider(std::function<void()> a) {
    if (engine::SceneObject* popup = ShowFade(ShowSlider))
        if (auto* bar = popup->GetComponent<game::ShowSlider>()) bar->MoveSlider(std::move(a));
}
void PopUpManager::CloseShowSlider() { CloseFade(ShowSlider); }

void PopUpManager::ShowLevelNext(float value) {
    if (NewNextLevel()) {
        if (engine::SceneObject* popup = ShowScale(NextLevel_new))
            if (auto* screen = popup->GetComponent<NextLevel_New>()) screen->ShowSlider(value);
    } else if (engine::SceneObject* popup = ShowScale(NextLevel)) {
        // The older screen takes the same 0–1 progress, so callers need not know which of the two
        // is up.
        if (auto* screen = popup->GetComponent<game::NextLevel>()) screen->ShowSlider(value);
    }
}
void PopUpManager::CloseLevelNext() { CloseScale(NewNextLevel() ? NextLevel_new : NextLevel); }

// Count is passed through, but Piggy_Anim::Init ignores it and settles the number of coins from
// the bank's state.
void PopUpManager::OpenPiggy_Anim(int Count) {
    if (engine::SceneObject* popup = ShowFade(piggy_Anim))
        if (auto* piggy = popup->GetComponent<Piggy_Anim>()) piggy->Init(Count);
}
void PopUpManager::ClosePiggy_Anim() { CloseFade(piggy_Anim); }

void PopUpManager::OpenTakeScore(bool isShowPig) {
    // The flag is set once ShowFade has returned, so code that the prompt runs while it is being
    // shown does not see it yet.
    if (engine::SceneObject* shown = ShowFade(takeScore))
        if (auto* prompt = shown->GetComponent<TakeScore>()) prompt->isShopPig = isShowPig;
}
void PopUpManager::CloseTakeStore() { CloseFade(takeScore); }

void PopUpManager::OpenCollectCoinLevelTip() { ShowScale(collectCoinLevelTips); }
void PopUpManager::CloseCollectCoinLevelTip() { CloseScale(collectCoinLevelTips); }

void PopUpManager::OpenLoadingAD() { ShowFade(loadingAd); }
void PopUpManager::CloseLoadingAD() { CloseFade(loadingAd); }

void PopUpManager::OpenTreasureOnGame(bool isRed) {
    // The popup holds both chests, and isRed tells it which one to keep.
    if (engine::SceneObject* popup = ShowFade(autoOpenTreasure))
        if (auto* chest = popup->GetComponent<OpenTreasureInGame>()) chest->OpenTreasure(isRed);
}
void PopUpManager::CloseTreasureOnGame() { CloseFade(autoOpenTreasure); }

void PopUpManager::ShowLeaderboard() { ShowScale(leaderboard); }
void PopUpManager::CloseLeaderboard() { CloseScale(leaderboard); }

}  // namespace game
