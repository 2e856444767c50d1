#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The richer next-level screen: the model-unlock bar, the coin counter, the
// share of players beaten and both chest bars, whose chests open right here
// when they are ready.
class NextLevel_New : public engine::Component {
public:
    static constexpr std::string_view starLastKey = "CanPick-Star-Last";
    static constexpr std::string_view leveLastProgress = "CanPick-Level-Last-Progress";
    static constexpr std::string_view levelKey = "CanPick-Level";
    static constexpr float kBarSeconds = 1.2f;
    static constexpr float kLightTurnSeconds = 5.0f;
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kFreezeFlyDelay = 0.8f;
    static constexpr float kTipFlyDelay = 1.2f;

    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> coinsCountText;
    engine::Ref<engine::Transform> coinsMoveTarget;
    engine::Ref<engine::Transform> conisBorn;
    engine::Ref<engine::Text> defeatPlayerText;
    engine::Ref<engine::Image> redProgress;
    engine::Ref<engine::Image> purpleProgress;
    engine::Ref<engine::Text> redProgressText;
    engine::Ref<engine::Text> purpleProgressText;
    engine::Ref<engine::Image> redLightEffect;
    engine::Ref<engine::Image> purpleLightEffect;
    engine::Ref<engine::Button> redButton;
    engine::Ref<engine::Button> purpleButton;

    std::int32_t redTreasureCanPickLevel = 5;
    std::int32_t nowMaxLevel = 0;
    float lastLevelProgress = 0;
    std::int32_t nowStarCount = 0;
    std::int32_t lastStarCount = 0;

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    // value: the model-unlock progress, 0–1.
    void ShowSlider(float value);
    void SliderMoving(float value);
    void InitTreasureData();
    void TreasureMoving();
    void RefreshUI();
    void AddButtonListener();
    void OpenTreasureOnThisPanel(bool isRed);
    // After the chest popup is gone: store the bars, stop a chest that is no
    // longer ready, and move the bars to their new values.
    void RecoverButton();
    void FinallySliderMoveAnim();
    // A claimed chest's rewards, all credited at once (inside the claim's
    // commit); then the coins and boosters fly in.
    void AddFlyItem(int coin, int idea, int freeze);
    // Share of players beaten, 3–99.
    std::int32_t GetDefeatPlayer() const;
    void GoToHome();
    void GoToNextLevel();

private:
    // The countdown of the level just passed, when the table has its row.
    std::optional<std::int32_t> PassedLevelTime() const;
    void OfferChest(engine::Button* button, engine::Image* light, bool isRed);
    static void StopChestReady(engine::Button* button, engine::Image* light);
    // The star chest's count ticks up from this many with its bar.
    void CountStarsUp(float from);
    std::string StarsLine() const;

    // The red bar's fill after this frame's tweens: the bar itself is gone by
    // the time this screen's destruction stores it.
    std::optional<float> redFill_;
    float shownStars_ = 0;  // what the star chest's count shows while it ticks up
};

}  // namespace game
