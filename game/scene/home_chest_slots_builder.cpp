#include "game/art/palette.h"
#include "game/scene/home_parts.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/util/text_language.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr engine::Vec2 kCard{470, 580};
// Used for the closed picture and for the ready chest, so the ready one covers the closed one
// exactly.
constexpr engine::Vec2 kChest{320, 288};
constexpr float kChestY = 30;
constexpr float kBarY = -200;
constexpr engine::Vec2 kBarBack{384, 60};
constexpr engine::Vec2 kBarFill{340, 48};  // twice the bar sprite, so its ends stay round

struct ChestLook {
    const char* cardName;
    const char* slotName;
    const char* buttonName;
    const char* caption;
    const char* chestSprite;
    const char* barIcon;
    engine::Color barColor;
};

// The ready chest over its slot: a glow behind it and an "Open!" tag. Hidden
// until the chest is ready; the slot's own picture shows it until then.
engine::Button& BuildReadyChest(engine::Scene& scene, engine::Transform& slot, const ChestLook& look) {
    engine::RectTransform& rect = MakeRect(scene, look.buttonName, slot);
    rect.SetSizeDelta(kChest);
    MarkOverlay(MakePicture(scene, "Glow", rect, "rays", {380, 380}, {0, 0}));
    engine::Image& chest = MakePicture(scene, "Chest", rect, look.chestSprite, kChest, {0, 0});
    chest.raycastTarget = true;  // the button above it takes the tap
    engine::Image& tag =
        MakeSlicedPicture(scene, "OpenTag", rect, "button", {210, 80}, {0, -kChest.y * 0.5f + 10},
                          palette::kPrimaryButton);
    MarkOverlay(tag);  // pinned on the chest's foot
    Localized(MakeHomeLabel(scene, "Label", tag.GetTransform(), 44, {0, 2}, {200, 80}, ""), "Open!");
    auto& button = rect.GetObject().AddComponent<engine::Button>();
    button.targetGraphic = &chest;
    rect.GetObject().SetActive(false);
    return button;
}

struct ChestSlot {
    engine::Button* button = nullptr;
    engine::Image* progress = nullptr;
    engine::Text* label = nullptr;
};

// A cream card: the caption, the chest's slot (its picture, and the ready
// chest as a child) and the bar with its count.
ChestSlot BuildChestSlot(engine::Scene& scene, engine::Transform& parent, engine::Vec2 at, const ChestLook& look) {
    engine::Image& card = MakeSlicedPicture(scene, look.cardName, parent, "panel", kCard, at, palette::kPanel);
    engine::Transform& cardT = card.GetTransform();
    engine::Text& caption = MakeText(scene, "Caption", cardT, 54, {0, kCard.y * 0.5f - 70}, palette::kTextDark);
    caption.GetRectTransform()->SetSizeDelta({kCard.x - 40, 80});
    caption.fontStyle = engine::Text::FontStyle::Bold;
    Localized(caption, look.caption);

    ChestSlot slot;
    engine::Image& closed = MakePicture(scene, look.slotName, cardT, look.chestSprite, kChest, {0, kChestY});
    slot.button = &BuildReadyChest(scene, closed.GetTransform(), look);

    ProgressBar bar = MakeProgressBar(scene, "BarBack", cardT, kBarBack, kBarFill, {12, kBarY}, look.barColor);
    slot.progress = bar.fill;
    slot.label = &MakeHomeLabel(scene, "Count", bar.fill->GetTransform(), 42, {0, 0}, {kBarFill.x, kBarBack.y}, "");
    MarkOverlay(MakePicture(scene, "Icon", bar.back->GetTransform(), look.barIcon, {96, 96}, {-kBarBack.x * 0.5f, 0}));
    return slot;
}

}  // namespace

void BuildHomeChestSlots(engine::Scene& scene, engine::Transform& parent, float y, HomeUI& home) {
    const float x = kCard.x * 0.5f + 20;
    ChestSlot red = BuildChestSlot(scene, parent, {-x, y},
                                   {"LevelChest", "RedTreasure", "RedTreasureButton", "Level chest", "chest_closed",
                                    "check", palette::kAccent});
    home.redTreasureButton = red.button;
    home.levelProgress = red.progress;
    home.levelChestText = red.label;
    ChestSlot purple = BuildChestSlot(scene, parent, {x, y},
                                      {"StarChest", "PurpleTreasure", "PurpleTreasureButton", "Star chest",
                                       "chest_purple_closed", "star", palette::kGold});
    home.purpleTreasureButton = purple.button;
    home.starProgress = purple.progress;
    home.starChestText = purple.label;
}

}  // namespace game::scene_parts
