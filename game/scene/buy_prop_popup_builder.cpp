/*
 * Builds the purchase popup as a template, with a BuyProp component on its root that receives the
 * texts, the picture and the buttons it works with. The sprites of all three boosters are stored
 * on the component, so one popup can show whichever is on offer. Text that depends on the booster
 * or the balance is left for the component to fill in, while the amount and the price are written
 * here from BuyProp's own constants.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/art/game_sprites.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/util/ui_util.h"

namespace game::scene_parts {

// The booster purchase: a screen that takes every touch, and on it a panel
// with the booster's title, picture and description, the balance, a button
// that buys 3 for 90 coins and a close button.
engine::SceneObject& BuildBuyPropPopup(engine::Scene& scene) {
    engine::SceneObject& popup = scene.CreateTemplateOf<engine::RectTransform>("BuyProp");
    auto& root = static_cast<engine::RectTransform&>(popup.GetTransform());
    root.StretchToParent();
    // Invisible but needed: the image spans the whole screen and catches the touches that land
    // beside the panel.
    popup.AddComponent<engine::Image>().color = {0, 0, 0, 0};  // the cover dims
    popup.AddComponent<engine::CanvasGroup>();
    auto& offer = popup.AddComponent<BuyProp>();
    offer.tipSprite = art::GameSprites::Get("booster_tip");
    offer.freezeSprite = art::GameSprites::Get("booster_freeze");
    offer.recallSprite = art::GameSprites::Get("booster_recall");

    engine::RectTransform& panel = MakeRect(scene, "Panel", root);
    panel.SetSizeDelta({860, 940});
    auto& board = panel.GetObject().AddComponent<engine::Image>();
    board.sprite = art::GameSprites::Get("panel");
    board.type = engine::Image::Type::Sliced;

    const engine::Color ink{0.33f, 0.22f, 0.13f, 1};
    offer.headText = &MakeText(scene, "Head", panel, 72, {0, 300}, ink);
    // The tip's picture is just a starting value; itemIcon lets the component swap in one of the
    // three sprites stored above.
    offer.itemIcon = &MakePicture(scene, "Item", panel, "booster_tip", {280, 280}, {0, 80});
    engine::Text& amount = MakeText(scene, "Amount", panel, 60, {110, -30}, ink);
    // Written once and not handed to the component, so it relies on kBoosters being the same for
    // every booster.
    amount.text = UIUtil::CountStr(BuyProp::kBoosters);
    MarkOverlay(amount);  // on the booster's corner
    offer.messageText = &MakeText(scene, "Message", panel, 46, {0, -140}, ink);

    MakePicture(scene, "CoinIcon", panel, "coin", {70, 70}, {-330, 405});
    engine::Text& balance = MakeText(scene, "Coins", panel, 44, {-180, 405}, ink);
    balance.GetRectTransform()->SetSizeDelta({200, 70});
    // Left aligned, so the number starts beside the coin however many digits it has.
    balance.alignment = engine::TextAnchor::MiddleLeft;
    offer.coinsText = &balance;

    engine::RectTransform& buy = MakeRect(scene, "Buy", panel);
    buy.SetSizeDelta({460, 160});
    buy.SetAnchoredPosition({0, -330});
    auto& buyImage = buy.GetObject().AddComponent<engine::Image>();
    buyImage.sprite = art::GameSprites::Get("button");
    buyImage.type = engine::Image::Type::Sliced;
    buyImage.color = {0.30f, 0.69f, 0.31f, 1};
    offer.buyButton = &buy.GetObject().AddComponent<engine::Button>();
    MakePicture(scene, "CoinIcon", buy, "coin", {80, 80}, {-70, 0});
    // The coin at -70 and the price at 50 share the button, so the price box is narrowed to 160 to
    // keep to its side.
    engine::Text& price = MakeText(scene, "Price", buy, 64, {50, 0}, engine::Color::White());
    price.GetRectTransform()->SetSizeDelta({160, 100});
    price.text = std::to_string(BuyProp::kPrice);

    offer.closeButton = &MakeCloseButton(scene, panel);
    return popup;
}

}  // namespace game::scene_parts
