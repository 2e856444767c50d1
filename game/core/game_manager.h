#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_play.h"
#include "game/ui/home_ui.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/multicast.h"
#include "game/util/singleton.h"

namespace game {

// The root of the game scene: the canvases, the level controller, the popup
// manager, the model tables and the cameras; the highest unlocked level and
// the level being played; the switch between home and a level.
class GameManager : public Singleton<GameManager> {
public:
    std::string englishFont;
    std::string japaneseFont;
    engine::Ref<HomeUI> homeUI;
    engine::Ref<engine::SceneObject> gameUI;
    engine::Ref<GamePlay> gamePlay;
    engine::Ref<PopUpManager> popUpManager;
    std::vector<engine::SceneObject*> chessModels;  // unlock order
    std::vector<engine::SceneObject*> guideModels;
    const engine::SceneObject* coinModel = nullptr;
    engine::Ref<engine::Camera> playCamera;
    engine::Ref<engine::Camera> uiCamera;
    static inline Multicast<> OnLevelPassed;
    engine::Ref<engine::CanvasGroup> homeGroup;
    engine::Ref<engine::CanvasGroup> gameGroup;
    std::int32_t maxLevelID = 1;
    std::int32_t currentLevelID = 1;
    std::map<std::string, std::int32_t, std::less<>> chessIndexMap;
    bool isAndroidFirst = true;

    static constexpr std::string_view kLevelIndexKey = "Level-Index";

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    static bool IsPlaying();
    void GameStart();
    void GameRestart();
    void GameNext();
    void GameBack();
    void GamePass();
    void CheckShowInterstitialAd();
    void CheckShowShortInterstitialAd();
    void AskAndInvokeCheckNotificaiton();
    static std::int32_t EachLevelUnlockChessProgress(int Level);
    std::int32_t GetModelIndex(std::string_view name) const;
    static void ChangeAllTextFont();

private:
    void ShowInterstitialIf(bool paceAllows);
};

}  // namespace game
