#include "game/ui/pop_up_manager.h"

#include <string>

#include "game/data/global_config.h"
#include "game/ui/take_score.h"
#include "game/util/stand_in_calls.h"

namespace game {

namespace {

bool NewNextLevel() { return GlobalConfig::GetGameConfig().show_new_next_level; }

// The popups whose contents come later are filled by a call on the new
// instance; until then the call is recorded.
void FillLater(const engine::SceneObject* popup, const std::string& call) {
    if (popup) StandInCalls::Record(call);
}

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
    if (auto* offer = popup->GetComponent<BuyProp>()) offer->InitTheAttritube(type);
}
void PopUpManager::CloseBuyProp() { CloseScale(buyProp); }

void PopUpManager::ShowReward() { ShowScale(treasureRewrad); }
void PopUpManager::ShowPurpleReward() {
    FillLater(ShowScale(treasureRewrad), "TreasureReward.ChangeToPurple");
}
void PopUpManager::CloseReward() { CloseScale(treasureRewrad); }

void PopUpManager::ShowShop() { ShowFade(shop); }
void PopUpManager::CloseShop() { CloseFade(shop); }

void PopUpManager::ShowUnLockMedal() {
    if (NewNextLevel())
        FillLater(ShowScale(NextLevel_new), "NextLevel_New.ShowSlider 0");
    else
        ShowScale(UnLockMedal);
}
void PopUpManager::CloseUnLockMedal() { CloseScale(NewNextLevel() ? NextLevel_new : UnLockMedal); }

void PopUpManager::ShowMedalModels(const std::vector<engine::SceneObject*>& goes) {
    FillLater(ShowFade(MedalModels), "ShowMedalModels.ChangeMeshes " + std::to_string(goes.size()));
}
void PopUpManager::CloseMedalModels() { CloseFade(MedalModels); }

// Until the progress bar exists it is full at once, and the popup closes.
void PopUpManager::ShowShowSlider(std::function<void()> a) {
    engine::SceneObject* popup = ShowFade(ShowSlider);
    if (!popup) return;
    FillLater(popup, "ShowSlider.MoveSlider");
    if (a) a();
    CloseShowSlider();
}
void PopUpManager::CloseShowSlider() { CloseFade(ShowSlider); }

void PopUpManager::ShowLevelNext(float value) {
    const bool second = NewNextLevel();
    FillLater(ShowScale(second ? NextLevel_new : NextLevel),
              std::string(second ? "NextLevel_New" : "NextLevel") + ".ShowSlider " + std::to_string(value));
}
void PopUpManager::CloseLevelNext() { CloseScale(NewNextLevel() ? NextLevel_new : NextLevel); }

void PopUpManager::OpenPiggy_Anim(int /*Count*/) { FillLater(ShowFade(piggy_Anim), "Piggy_Anim.Init"); }
void PopUpManager::ClosePiggy_Anim() { CloseFade(piggy_Anim); }

void PopUpManager::OpenTakeScore(bool isShowPig) {
    if (engine::SceneObject* shown = ShowFade(takeScore))
        if (auto* prompt = shown->GetComponent<TakeScore>()) prompt->isShopPig = isShowPig;
}
void PopUpManager::CloseTakeStore() { CloseFade(takeScore); }

void PopUpManager::OpenCollectCoinLevelTip() { ShowScale(collectCoinLevelTips); }
void PopUpManager::CloseCollectCoinLevelTip() { CloseScale(collectCoinLevelTips); }

void PopUpManager::OpenLoadingAD() { ShowFade(loadingAd); }
void PopUpManager::CloseLoadingAD() { CloseFade(loadingAd); }

void PopUpManager::OpenTreasureOnGame(bool isRed) {
    FillLater(ShowFade(autoOpenTreasure), std::string("OpenTreasureInGame.OpenTreasure ") + (isRed ? "true" : "false"));
}
void PopUpManager::CloseTreasureOnGame() { CloseFade(autoOpenTreasure); }

}  // namespace game
