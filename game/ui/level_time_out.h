#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The popup when time runs out or the tray is full: 60 more seconds for a
// rewarded video (the first time-out of a day) or for 100 coins, a small
// coin reward per extra video, and a close button that first shows the
// stars at stake and then gives the level up.
class LevelTimeOut : public engine::Component {
public:
    static constexpr const char* dailyKey = "TimeOutDailyKey";
    static constexpr int kContinuePrice = 100;
    static constexpr int kBottomReward = 10;

    engine::Ref<engine::SceneObject> adButton;
    engine::Ref<engine::SceneObject> coinsButton;
    engine::Ref<engine::SceneObject> adBottom;
    engine::Ref<engine::Text> adTimesText;
    engine::Ref<engine::Image> closeBtnImg;  // on the close button
    std::int32_t adTimes = 10;
    bool closeCanUse = false;
    bool isFirstClose = true;
    engine::Ref<engine::SceneObject> cloudGo;
    engine::Ref<engine::Text> cloudText;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void PressAd();
    void PressCoins();
    void PressBottomAd();
    void PreeClose();
    engine::Routine ShowAdBottom();

private:
    bool Closing() const;
};

}  // namespace game
