#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/game_type.h"
#include "game/ui/prop_btn_list.h"

namespace game {

// The level countdown and the combo meter. The clock ticks once per second
// of physics time; the meter fills at every cleared pair and drains, and its
// multiplier sets the stars a pair is worth.
class GameTimerManager : public engine::Component {
public:
    // Combo widgets of the booster bar, copied from it by SetupPropView.
    engine::Ref<engine::Image> comboProgress;
    engine::Ref<engine::Image> comboFreeze;
    engine::Ref<engine::Text> comboText;
    engine::Ref<engine::Image> freezeBtnImg;
    std::int32_t comboRate = 1;
    bool willPlayEnd = false;
    float comboValue = 0;
    bool freezeCombo = false;
    float lastValue = 0;
    bool disableCombo = false;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> headBgImg;
    std::shared_ptr<engine::Sprite> freezeSprite;
    std::shared_ptr<engine::Sprite> normalSprite;
    std::int32_t leftTime = 360;
    std::int32_t freezeLeftTime = 0;
    std::int32_t adFreezeTime = 0;
    float time = 0;
    bool isTimePause = false;
    bool isComboAnima = false;
    std::int32_t showLastTime = 60;
    engine::Ref<engine::Image> timeOutEffectImage;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;

    void SetupPropView(const PropBtnList& bar);
    void RefreshUI(GameType type);
    void ProgressTime(int seconds);
    bool CanUseFreeze() const { return freezeLeftTime <= 0 || !freezeCombo; }
    void Freeze();
    void AddPlayTime(int seconds);
    int GetTimeStar() const;
    void SubTime();
    void AddCombo();
    void ResetComboUI();
    void DisComboFreeze();
    void EnableCombo();
    void DisableCombo();
    void PauseTimeAndComble() { isTimePause = true; }
    void ContinueTimeAndComble() { isTimePause = false; }
    void RefreshCombo() { RefreshCombo(comboValue, comboRate); }
    void RefreshCombo(float value, int rate);
    void FullCombo();
    void TimeSub();
    void TimerDoShakeAnim();
    void TapChessAction() { adFreezeTime = 0; }
    float GetLeaveTime() const { return static_cast<float>(leftTime); }
    void OnInterstitialHidden(const std::string& adUnitId);

private:
    void ShowTime();
    void ShowHeader(const std::shared_ptr<engine::Sprite>& sprite);
    void ShowComboWidget(bool shown);

    int adHiddenSubscription_ = 0;
};

}  // namespace game
