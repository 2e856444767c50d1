#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/level_reward.h"

namespace game {

// The level-passed popup: the level's stars credited once, or times a
// multiplier after a rewarded video. The multiplier grows by one for every
// level claimed without the video, from x3 to x9. What it credits is the
// reward recorded at the win (LevelReward), stars and unlock progress in one
// commit.
class LevelPass : public engine::Component {
public:
    static constexpr const char* noAdCountKey = "NO_AD_COUNT";

    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> watchADButton;
    engine::Ref<engine::Text> starCountText;
    engine::Ref<engine::Text> adMultCount;
    engine::Ref<engine::Transform> targetTransform;  // its parent is hidden on opening
    engine::Ref<engine::Text> coinsText;
    std::int32_t medalStarCount = 0;
    std::int32_t noadCount = 0;
    std::int32_t mult = 3;

    void OnEnable() override;
    void OnUpdate() override;

    void InitTheAttritube();
    void OnClaimClick();
    void OnWatchClick();
    // Opens what follows the level and closes this popup.
    void ClosePanel();

private:
    bool initialised_ = false;
    LevelReward reward_;
};

}  // namespace game
