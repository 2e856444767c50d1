#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

// The popup that sells 3 of one booster for 90 coins. Buying does not use
// the booster; the player presses its button again.
class BuyProp : public engine::Component {
public:
    enum class BuyHintType : std::int32_t { tip = 0, freeze = 1, recall = 2 };

    static constexpr int kPrice = 90;
    static constexpr int kBoosters = 3;

    engine::Ref<engine::Text> headText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> coinsText;  // the player's balance
    std::shared_ptr<engine::Sprite> tipSprite;
    std::shared_ptr<engine::Sprite> freezeSprite;
    std::shared_ptr<engine::Sprite> recallSprite;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Button> buyButton;
    BuyHintType currentType = BuyHintType::tip;
    // Instancing cannot aim a template's click handlers at the copy, so the
    // popup binds its close button itself, as it does the buy button.
    engine::Ref<engine::Button> closeButton;

    void OnCreate() override;
    void OnUpdate() override;

    // Shows the booster on offer with its translated title and description.
    void InitTheAttritube(BuyHintType type);
    // Spends the coins and adds the boosters, or opens the shop when the
    // balance is short; the popup closes either way.
    void BuyFreeceTime();
    void PressClose();
};

}  // namespace game
