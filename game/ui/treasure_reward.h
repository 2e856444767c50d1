#pragma once

#include <cstdint>
#include <memory>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

// One chest and what is in it: coins and either a tip and a freeze, two tips
// or two freezes. The contents are drawn anew for every chest shown and are
// only credited by the claim, never by the opening.
class TreasureReward : public engine::Component {
public:
    static constexpr int kLeastGold = 10;
    static constexpr int kMostGold = 29;

    std::shared_ptr<engine::Sprite> purpleCloseSprite;
    std::shared_ptr<engine::Sprite> purpleOpenSprite;
    bool isPurple = false;
    std::int32_t gold = 0;
    std::int32_t idea = 0;
    std::int32_t freeze = 0;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Image> treasureImage;
    std::shared_ptr<engine::Sprite> openSprite;
    engine::Ref<engine::Transform> goldTramsform;
    engine::Ref<engine::Transform> ideaTransform;
    engine::Ref<engine::Transform> freezeTransform;
    engine::Ref<engine::Text> goldCountText;
    engine::Ref<engine::Text> ideaCountText;
    engine::Ref<engine::Text> freezeText;
    bool isAutoOpen = false;
    engine::Ref<engine::ParticleSystem> openBurst;  // bursts from the chest as its lid opens

    void OnCreate() override;

    void ChangeToPurple();
    void BlessGold();
    // The home popup's first press: open the lid, then the button claims.
    void OpenthisPanel();
    // The next-level screen's chest opens by itself; one press claims it.
    void AutoOpen();

private:
    void PlayOpenAnimation();
    void Claim();
};

}  // namespace game
