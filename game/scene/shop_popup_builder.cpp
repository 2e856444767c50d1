/*
 * Builds the shop popup's template: the coin balance above two cards that give free coins, one for
 * a gift and one for watching videos. BuildShopPopup makes the frame and the ShopPanel component,
 * then passes that component to the helpers, each of which fills the fields for its own part. Both
 * cards come from MakeEntry, which leaves the button without words so that each helper can put its
 * own lines on it. What a card pays comes from the constants of ShopPanelModel, so the amount
 * shown follows them.
 */
#include "engine/ui/shadow.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/shop_panel.h"
#include "game/ui/spin_light.h"
#include "game/util/text_language.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr engine::Vec2 kPanel{880, 960};
// Two of these cards sit at heights 20 and -260 from the panel's centre, covering 145 to -105 and
// -135 to -385. That leaves 30 between them and 42 below the balance pill, so a taller card needs
// new heights as well.
constexpr engine::Vec2 kEntry{780, 250};
constexpr engine::Vec2 kEntryButton{240, 140};
// The button covers 125 to 365 of a card that ends at 390, which keeps 25 free at the right.
constexpr float kEntryButtonX = 245;

// Returns the text it was given, so calls can be nested. It adds a new Outline component, so use
// it once per text.
engine::Text& Outlined(engine::Text& text) {
    text.GetObject().AddComponent<engine::Outline>().effectColor = palette::kOutline;
    text.fontStyle = engine::Text::FontStyle::Bold;
    return text;
}

// The balance on a dark pill, its coin where the flying coins land.
void AddBalance(engine::Scene& scene, engine::Transform& panel, ShopPanel& shop) {
    engine::Image& pill =
        MakeSlicedPicture(scene, "Balance", panel, "button", {340, 96}, {0, 235}, {0.29f, 0.20f, 0.14f, 0.8f});
    // At minus half the pill's width, the coin is centred on the pill's left end.
    engine::Image& coin = MakePicture(scene, "CoinIcon", pill.GetTransform(), "coin", {110, 110}, {-170, 0});
    shop.coinsMoveTarget = &coin.GetTransform();
    engine::Text& count = MakeText(scene, "Coins", pill.GetTransform(), 58, {30, 2}, palette::kTextLight);
    count.GetRectTransform()->SetSizeDelta({240, 90});
    shop.goldText = &Outlined(count);
}

// What a helper needs to finish a card: the card itself, to find its children by name, and the
// button, to fill with text and hand to ShopPanel.
struct Entry {
    engine::RectTransform* card = nullptr;
    engine::Button* button = nullptr;
};

// One way to free coins: its picture, what it is and what it pays, and the
// button that takes it.
Entry MakeEntry(engine::Scene& scene, engine::Transform& panel, const char* name, float y, const char* icon,
                const char* caption, int coins, CanBuyItem item, engine::Color buttonColor) {
    Entry entry;
    engine::Image& card = MakeSlicedPicture(scene, name, panel, "panel", kEntry, {0, y}, {0.98f, 0.90f, 0.76f, 1});
    entry.card = card.GetRectTransform();
    MakePicture(scene, "Icon", *entry.card, icon, {150, 150}, {-285, 0});
    // The caption covers -195 to 75, between the picture's edge at -210 and the button's at 125.
    // The small coin below also starts at -195, so the two lines share a left edge.
    engine::Text& title = Localized(MakeText(scene, "Caption", *entry.card, 50, {-60, 45}, palette::kTextDark), caption);
    title.GetRectTransform()->SetSizeDelta({270, 80});
    title.alignment = engine::TextAnchor::MiddleLeft;
    OnOneLine(title, 30);
    MakePicture(scene, "Coin", *entry.card, "coin", {70, 70}, {-160, -45});
    engine::Text& pays = MakeText(scene, "Pays", *entry.card, 52, {-30, -43}, palette::kAccent);
    pays.GetRectTransform()->SetSizeDelta({160, 80});
    pays.alignment = engine::TextAnchor::MiddleLeft;
    // The amount is set directly, not through Localized, as it holds no words: 50 coins would read
    // "+50".
    pays.text = "+" + std::to_string(coins);
    Outlined(pays);
    // The empty label keeps MakeButton from adding its own text, which would otherwise lie under
    // the lines added by AddGift and AddVideos.
    entry.button = &MakeButton(scene, "Button", *entry.card, kEntryButton, {kEntryButtonX, 0}, buttonColor, "");
    // Marks which item this button stands for, the only thing besides looks and amount that tells
    // the two entries' buttons apart.
    entry.button->GetObject().AddComponent<ShopPanelButton>().thisButtonName = item;
    return entry;
}

// MakeText's box is 760 wide, far more than a button, so it is cut to the given one before the
// text is fitted, with 28 as the smallest size.
engine::Text& ButtonLine(engine::Scene& scene, engine::Transform& button, const char* name, int size, engine::Vec2 at,
                         engine::Vec2 box) {
    engine::Text& text = MakeText(scene, name, button, size, at, palette::kTextLight);
    text.GetRectTransform()->SetSizeDelta(box);
    return Outlined(OnOneLine(text, 28));
}

// The gift: a light blinks round it.
void AddGift(engine::Scene& scene, engine::Transform& panel, ShopPanel& shop) {
    Entry gift = MakeEntry(scene, panel, "FreeGift", 20, "gift", "Free gift", ShopPanelModel::kGiftCoins,
                           CanBuyItem::GetFreeCoins, palette::kPrimaryButton);
    // Relies on MakeEntry naming the picture "Icon"; the result is used without a check.
    engine::Transform& icon = *gift.card->Find("Icon");
    auto& light = icon.GetObject().AddComponent<SpinLight>();
    // Both lights use the same sprite and differ in size and angle: 210 upright against 170 turned
    // by 15 degrees.
    light.open = &MakePicture(scene, "LightOpen", icon, "rays", {210, 210}, {0, 0});
    light.close = &MakePicture(scene, "LightClose", icon, "rays", {170, 170}, {0, 0});
    light.close->GetTransform().SetLocalEulerAngles({0, 0, 15});
    light.blinkSeconds = 0.5f;
    for (engine::Image* rays : {light.open.Get(), light.close.Get()}) {
        rays->GetTransform().SetAsFirstSibling();
        MarkOverlay(*rays);  // a glow behind the gift, reaching past its card's words
    }
    shop.FreeCoinButton = gift.button;
    shop.freeCoinButtonText =
        &Localized(ButtonLine(scene, gift.button->GetTransform(), "Label", 52, {0, 4}, kEntryButton - engine::Vec2{30, 30}),
                   "GET");
}

// The videos: "Watch" with the count left while any is, else the time to midnight.
void AddVideos(engine::Scene& scene, engine::Transform& panel, ShopPanel& shop) {
    Entry videos = MakeEntry(scene, panel, "Videos", -260, "video", "Watch a video", ShopPanelModel::kVideoCoins,
                             CanBuyItem::WatchADCoins, palette::kSecondaryButton);
    engine::Transform& button = videos.button->GetTransform();
    shop.ADSCoin = videos.button;
    // The word and the count badge share this parent, so hiding one object hides both. The time is
    // kept outside it, as it takes their place.
    engine::RectTransform& watch = MakeRect(scene, "Watch", button);
    watch.StretchToParent();
    Localized(ButtonLine(scene, watch, "Label", 50, {0, 4}, {210, 110}), "Watch");
    // Centred at 120 - 6 = 114 across and 58 up, the badge hangs over the button's top right
    // corner, by 29 to the right and 23 above.
    engine::Image& badge = MakePicture(scene, "Left", watch, "circle", {70, 70}, {kEntryButton.x * 0.5f - 6, 58});
    badge.color = palette::kDangerButton;
    shop.adsCanWatchCount = &ButtonLine(scene, badge.GetTransform(), "Count", 38, {0, 2}, {70, 60});
    shop.adsShowGO = &watch.GetObject();
    shop.timeText = &ButtonLine(scene, button, "Time", 46, {0, 4}, {230, 110});
    // Starts hidden because it covers the same spot as "Watch"; whoever shows one must hide the
    // other.
    shop.timeText->GetObject().SetActive(false);
}

}  // namespace

// A fade popup with its own dim: the balance at the top, the two free-coin
// entries below it, the close button in the corner.
engine::SceneObject& BuildShopPopup(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "Shop", kPanel, "Shop");
    MakeDim(scene, *frame.root);
    frame.root->AddComponent<ShopPanelModel>();  // first: the day's videos are counted before the view is drawn
    // Must exist before the helpers run, since they write their widgets into it.
    auto& shop = frame.root->AddComponent<ShopPanel>();
    shop.closeButton = &MakeCloseButton(scene, *frame.panel);
    AddBalance(scene, *frame.panel, shop);
    AddGift(scene, *frame.panel, shop);
    AddVideos(scene, *frame.panel, shop);
    return *frame.root;
}

}  // namespace game::scene_parts
