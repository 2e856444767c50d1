#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/treasure_reward.h"

namespace game {

// The chest opened on the next-level screen: the popup holds a red and a
// purple chest and keeps the one asked for, already open. A press claims it,
// and the popup closes itself a little later.
class OpenTreasureInGame : public engine::Component {
public:
    static constexpr float kShrinkAfter = 2.0f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kCloseAfter = 0.3f;

    engine::Ref<TreasureReward> redReward;
    engine::Ref<TreasureReward> purpleReward;

    void OnCreate() override;
    void OnDestroy() override;

    void OpenTreasure(bool isRed);
    void CloseSelf(float time);
    // The kept chest's claim: its rewards fly on the next-level screen, then
    // the chest shrinks away and the popup closes.
    void OnChestClaimed(TreasureReward& chest);
};

}  // namespace game
