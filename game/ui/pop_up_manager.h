/*
 * A caller names a popup by calling its method, and the matching template pointer stays an
 * internal matter of the manager. The pointers start out null and have to be filled in before
 * their popups can appear. Adding a popup takes a template field here and a show and close pair
 * that use the same transition.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/ui/base_pop_up_manager.h"
#include "game/ui/buy_prop.h"

namespace game {

// One template per popup and one show and one close operation each, so that
// callers never handle templates.
class PopUpManager : public BasePopUpManager {
public:
    // Plain pointers: nothing in this class creates or deletes the templates.
    engine::SceneObject* settings = nullptr;
    engine::SceneObject* gamePause = nullptr;
    engine::SceneObject* levelSuccess = nullptr;
    engine::SceneObject* levelFailed = nullptr;
    engine::SceneObject* levelTimeOut = nullptr;
    engine::SceneObject* buyProp = nullptr;
    // Shared by ShowReward and ShowPurpleReward.
    engine::SceneObject* treasureRewrad = nullptr;
    engine::SceneObject* shop = nullptr;
    engine::SceneObject* UnLockMedal = nullptr;
    engine::SceneObject* MedalModels = nullptr;
    // Named like its component type, which it hides inside this class; the code has to write
    // game::ShowSlider for the type.
    engine::SceneObject* ShowSlider = nullptr;
    engine::SceneObject* NextLevel = nullptr;
    // Stands in for both UnLockMedal and NextLevel when the configuration turns the newer screen
    // on.
    engine::SceneObject* NextLevel_new = nullptr;
    engine::SceneObject* piggy_Anim = nullptr;
    engine::SceneObject* takeScore = nullptr;
    engine::SceneObject* collectCoinLevelTips = nullptr;
    engine::SceneObject* loadingAd = nullptr;
    engine::SceneObject* autoOpenTreasure = nullptr;
    engine::SceneObject* leaderboard = nullptr;

    void ShowSettings();
    void CloseSettings();
    void ShowGamePause();
    void CloseGamePause();
    void ShowLevelSuccess();
    void CloseLevelSuccess();
    void ShowLevelFailed();
    void CloseLevelFailed();
    void ShowLevelTimeOut();
    void CloseLevelTimeOut();
    // Closes the same popup as CloseLevelTimeOut; use it when another popup follows at once.
    void CloseLevelTimeOutNoCover();
    void ShowBuyProp(BuyProp::BuyHintType type);
    void CloseBuyProp();
    void ShowReward();
    void ShowPurpleReward();
    void CloseReward();
    void ShowShop();
    void CloseShop();
    void ShowUnLockMedal();
    void CloseUnLockMedal();
    void ShowMedalModels(const std::vector<engine::SceneObject*>& goes);
    void CloseMedalModels();
    // a is handed to the slider popup and is not called by the manager itself.
    void ShowShowSlider(std::function<void()> a);
    void CloseShowSlider();
    void ShowLevelNext(float value);
    void CloseLevelNext();
    void OpenPiggy_Anim(int Count);
    void ClosePiggy_Anim();
    void OpenTakeScore(bool isShowPig);
    void CloseTakeStore();
    void OpenCollectCoinLevelTip();
    void CloseCollectCoinLevelTip();
    void OpenLoadingAD();
    void CloseLoadingAD();
    void OpenTreasureOnGame(bool isRed);
    void CloseTreasureOnGame();
    void ShowLeaderboard();
    void CloseLeaderboard();
};

}  // namespace game
