#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/shop_panel_model.h"

namespace game {

// What a shop entry sells.
enum class CanBuyItem : std::int32_t { GetFreeCoins = 15, WatchADCoins = 16 };

// The shop popup: the coin balance, the 6-hour gift and the daily videos,
// redrawn every frame; coins fly from the pressed entry to the balance. The
// banner stays hidden while it is open.
class ShopPanel : public engine::Component {
public:
    engine::Ref<engine::Transform> coinsMoveTarget;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Button> FreeCoinButton;
    engine::Ref<engine::Text> freeCoinButtonText;
    engine::Ref<engine::Button> ADSCoin;
    engine::Ref<engine::Text> adsCanWatchCount;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::SceneObject> adsShowGO;
    engine::Ref<ShopPanelModel> shopPanelModel;
    engine::Ref<engine::Transform> clickTransform;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnBuyClick(int buyType, engine::Transform* trans);
    void OnFreeCoinsClick();
    // Coins fly from the entry last pressed; they are credited already.
    void FlyCoinsFromPressedEntry();
    // The gift's and the videos' entries as they stand now.
    void RefreshView();
};

// On a shop entry's button: a press is the shop's OnBuyClick of this entry.
class ShopPanelButton : public engine::Component {
public:
    CanBuyItem thisButtonName = CanBuyItem::GetFreeCoins;

    void OnCreate() override;
};

}  // namespace game
