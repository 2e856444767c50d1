/*
 * Builds the cards that come between levels: the progress towards new items, a plain and a rich
 * level-clear card, and a tip about coin levels. The two level-clear cards share
 * MakeNextLevelCard, which makes the frame, the unlock bar and the home and next buttons; each
 * builder then adds its own parts. Bars and chests are returned as small structs of pointers,
 * which the builders copy into the fields of the popup components. Bars start with no count, and
 * filling them is left to whoever holds those pointers.
 */
#include "engine/ui/shadow.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/util/text_language.h"
#include "game/ui/coins_level_tip.h"
#include "game/ui/next_level.h"
#include "game/ui/next_level_new.h"
#include "game/ui/show_slider.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr engine::Vec2 kCard{900, 1000};
constexpr engine::Vec2 kRichCard{940, 1260};
constexpr engine::Vec2 kTipCard{860, 820};
constexpr engine::Vec2 kUnlockBar{700, 70};
constexpr engine::Vec2 kChestBar{340, 56};
constexpr engine::Vec2 kChest{260, 234};
constexpr engine::Vec2 kPairButton{360, 160};
// Half the distance between the chests, which stand at -210 and 210. Their captions are 400 wide,
// so each ends 10 short of the card's middle and they do not run into each other.
constexpr float kChestX = 210;
constexpr engine::Color kUnlockColor = palette::kPrimaryButton;
constexpr engine::Color kRedChestColor = palette::kDangerButton;

// The two parts of a bar that change with progress: the picture that fills and the count written
// over it.
struct Bar {
    engine::Image* fill = nullptr;
    engine::Text* label = nullptr;
};

// A progress bar with a count over it.
Bar MakeBar(engine::Scene& scene, const char* name, engine::Transform& parent, engine::Vec2 size, engine::Vec2 at,
            engine::Color color) {
    // The fill is 12 smaller than the track both ways, leaving an edge of 6 on each side: a 700 by
    // 70 bar gets a fill of 688 by 58.
    ProgressBar track = MakeProgressBar(scene, name, parent, size, size - engine::Vec2{12, 12}, at, color);
    Bar bar;
    bar.fill = track.fill;
    // The text size follows the bar's height and is cut to a whole number: 56 high gives 39.2, so
    // 39.
    bar.label = &MakeText(scene, "Count", track.fill->GetTransform(), static_cast<int>(size.y * 0.7f), {0, 2},
                          palette::kTextLight);
    // The text's box takes the size of the whole bar, not of the smaller fill it hangs under.
    bar.label->GetRectTransform()->SetSizeDelta({size.x, size.y});
    bar.label->fontStyle = engine::Text::FontStyle::Bold;
    bar.label->GetObject().AddComponent<engine::Outline>().effectColor = palette::kOutline;
    return bar;
}

engine::Text& Caption(engine::Scene& scene, const char* name, engine::Transform& parent, int size, engine::Vec2 at,
                      const char* line) {
    return Localized(MakeText(scene, name, parent, size, at, palette::kTextDark), line);
}

// What both next-level forms have: the title, the model-unlock bar, home and next.
template <class Screen>
Screen& MakeNextLevelCard(engine::Scene& scene, const char* name, engine::Vec2 card, float unlockY, PopupFrame& frame) {
    // The frame goes back through the reference parameter because the return value is the screen
    // component; the callers need both to go on. Screen must have the fields levelText, slider,
    // progressText, homeButton and nextButton.
    frame = MakePopupFrame(scene, name, card, "Level Clear");
    auto& screen = frame.root->template AddComponent<Screen>();
    // The level text is the frame's own title, so writing to it replaces "Level Clear" on the
    // ribbon.
    screen.levelText = frame.title;
    Caption(scene, "UnlockCaption", *frame.panel, 48, {0, unlockY + 80}, "New items");
    Bar unlock = MakeBar(scene, "UnlockBar", *frame.panel, kUnlockBar, {0, unlockY}, kUnlockColor);
    screen.slider = unlock.fill;
    screen.progressText = unlock.label;
    // Measured from the bottom edge, so the buttons stay 150 above it on both cards: -350 on the
    // 1000 high one and -480 on the 1260 high one. At 360 wide and 200 off the middle they have 40
    // between them.
    const float buttonsY = -card.y * 0.5f + 150;
    screen.homeButton = &MakeButton(scene, "Home", *frame.panel, kPairButton, {-200, buttonsY},
                                    palette::kSecondaryButton, "Home");
    screen.nextButton =
        &MakeButton(scene, "Next", *frame.panel, kPairButton, {200, buttonsY}, palette::kPrimaryButton, "Next");
    return screen;
}

engine::SceneObject& BuildShowSlider(engine::Scene& scene) {
    // No button is added to this card, so its component gets only the bar's fill and count.
    PopupFrame frame = MakePopupFrame(scene, "ShowSlider", {860, 560}, "New items!");
    auto& popup = frame.root->AddComponent<ShowSlider>();
    MakePicture(scene, "Star", *frame.panel, "star", {130, 130}, {0, 5});
    Bar bar = MakeBar(scene, "Bar", *frame.panel, kUnlockBar, {0, -150}, kUnlockColor);
    popup.progressSlider = bar.fill;
    popup.progress = bar.label;
    return *frame.root;
}

engine::SceneObject& BuildNextLevel(engine::Scene& scene) {
    PopupFrame frame;
    // The returned screen is not needed, as the shared part has filled the fields this card uses;
    // the frame is, for the changes below.
    MakeNextLevelCard<NextLevel>(scene, "NextLevel", kCard, -100, frame);
    // The title takes two lines here, the level, then "Clear": a taller ribbon.
    frame.ribbon->GetRectTransform()->SetSizeDelta({680, 230});
    frame.ribbon->GetRectTransform()->SetAnchoredPosition({0, 330});
    // Kept smaller than the ribbon, by 30 on each side and 10 at the top and bottom, so the two
    // lines stay inside it.
    frame.title->GetRectTransform()->SetSizeDelta({620, 210});
    MakePicture(scene, "Star", *frame.panel, "star", {130, 130}, {0, 110});
    return *frame.root;
}

// What differs between the two chests. The height is a separate argument of MakeChest because both
// stand on the same line.
struct ChestLook {
    const char* name;
    const char* sprite;
    float x;
    engine::Color barColor;
};

struct ChestParts {
    engine::Button* button = nullptr;
    engine::Image* light = nullptr;
    Bar bar;
};

// A chest over its bar; the light behind it shows only while it is ready.
ChestParts MakeChest(engine::Scene& scene, engine::Transform& panel, float y, const ChestLook& look) {
    ChestParts parts;
    // Light, chest and bar are children of one slot and placed from its middle, so moving the slot
    // moves the whole group.
    engine::RectTransform& slot = MakeRect(scene, look.name, panel);
    slot.SetAnchoredPosition({look.x, y});
    // Made before the chest, since later siblings are drawn over earlier ones.
    parts.light = &MakePicture(scene, "Light", slot, "rays", {400, 400}, {0, 0});
    MarkOverlay(*parts.light);
    parts.light->GetObject().SetActive(false);
    engine::Image& chest = MakePicture(scene, "Chest", slot, look.sprite, kChest, {0, 0});
    // The chest picture is itself the button, so it has to take touches.
    chest.raycastTarget = true;
    parts.button = &chest.GetObject().AddComponent<engine::Button>();
    parts.button->targetGraphic = &chest;
    // Half the chest's height, 117, and 50 more put the bar 167 below the slot's middle. With the
    // slot at -70 that is -237 on the card, above the coin counter at -330.
    parts.bar = MakeBar(scene, "Bar", slot, kChestBar, {0, -kChest.y * 0.5f - 50}, look.barColor);
    return parts;
}

engine::SceneObject& BuildNextLevelNew(engine::Scene& scene) {
    PopupFrame frame;
    auto& screen = MakeNextLevelCard<NextLevel_New>(scene, "NextLevel_new", kRichCard, 340, frame);
    engine::RectTransform& panel = *frame.panel;

    // The coin counter under the chests; their rewards fly into its coin.
    CoinPill coins = MakeCoinPill(scene, panel, {0, -330});
    // The target is the coin picture inside the pill, not the pill itself.
    screen.coinsMoveTarget = &coins.coin->GetTransform();
    screen.coinsCountText = coins.count;

    screen.defeatPlayerText = &Caption(scene, "Defeat", panel, 52, {0, 210}, "Well done!");
    screen.defeatPlayerText->color = palette::kAccent;
    screen.defeatPlayerText->GetRectTransform()->SetSizeDelta({kRichCard.x - 60, 90});

    // The captions, the chests and the rewards' starting point all take their height from this
    // value, so they move together. The captions come out at 100.
    const float chestY = -70;
    Caption(scene, "RedCaption", panel, 44, {-kChestX, chestY + 170}, "Level chest")
        .GetRectTransform()
        ->SetSizeDelta({400, 70});
    Caption(scene, "PurpleCaption", panel, 44, {kChestX, chestY + 170}, "Star chest")
        .GetRectTransform()
        ->SetSizeDelta({400, 70});
    ChestParts red = MakeChest(scene, panel, chestY, {"RedChest", "chest_closed", -kChestX, kRedChestColor});
    ChestParts purple =
        MakeChest(scene, panel, chestY, {"PurpleChest", "chest_purple_closed", kChestX, palette::kPurple});
    screen.redButton = red.button;
    screen.redLightEffect = red.light;
    screen.redProgress = red.bar.fill;
    screen.redProgressText = red.bar.label;
    screen.purpleButton = purple.button;
    screen.purpleLightEffect = purple.light;
    screen.purpleProgress = purple.bar.fill;
    screen.purpleProgressText = purple.bar.label;
    // An empty rect that serves as a point, midway between the chests and level with them.
    engine::RectTransform& born = MakeRect(scene, "RewardsBorn", panel);
    born.SetAnchoredPosition({0, chestY});
    screen.conisBorn = &born;
    return *frame.root;
}

engine::SceneObject& BuildCoinsLevelTip(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "collectCoinLevelTips", kTipCard, "Coin levels");
    auto& tip = frame.root->AddComponent<CoinsLevelTip>();
    MakePicture(scene, "Coin", *frame.panel, "coin", {200, 200}, {0, 110});
    // The box is 780 wide, 40 in from each side of the card, and 160 high to give the sentence
    // room to wrap.
    Caption(scene, "Line", *frame.panel, 50, {0, -70}, "Collect the coins on coin levels!")
        .GetRectTransform()
        ->SetSizeDelta({kTipCard.x - 80, 160});
    tip.okbutton = &MakeButton(scene, "OK", *frame.panel, {420, 150}, {0, -kTipCard.y * 0.5f + 130},
                               palette::kPrimaryButton, "OK");
    return *frame.root;
}

}  // namespace

// Each field gets the root of its card. Both forms of the level-clear card are built, and which
// one to show is not decided here.
void BuildNextLevelPopups(engine::Scene& scene, PopUpManager& popups) {
    popups.ShowSlider = &BuildShowSlider(scene);
    popups.NextLevel = &BuildNextLevel(scene);
    popups.NextLevel_new = &BuildNextLevelNew(scene);
    popups.collectCoinLevelTips = &BuildCoinsLevelTip(scene);
}

}  // namespace game::scene_parts
