/*
 * Builds the row of three booster buttons at the bottom of the HUD and the combo meter in the
 * header, and gives one PropBtnList pointers to the parts of both. BuildBoosterBar adds that
 * component before the rest, because the button callbacks and the meter's builder both need it. A
 * press runs from the engine button through a callback to the matching Press method; nothing here
 * decides what a press does. BuildBannerRoom needs the finished bar, so it comes after, and it
 * passes the bar, the tray and the bar's inner margin to a BannerRoom on the HUD.
 */
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/art/game_sprites.h"
#include "game/scene/scene_parts.h"

namespace game::scene_parts {

namespace {

constexpr float kButtonSize = 190;
// Must stay above kButtonSize or neighbours overlap: 270 - 190 leaves 80 between two buttons.
constexpr float kButtonGap = 270;  // from one button's centre to the next
constexpr float kBarHeight = 260;

// Leaves raycastTarget as the engine sets it, so a caller whose picture is mere decoration turns
// it off itself, as the badge does.
engine::Image& MakeImage(engine::RectTransform& rect, const char* sprite) {
    auto& image = rect.GetObject().AddComponent<engine::Image>();
    image.sprite = art::GameSprites::Get(sprite);
    image.preserveAspect = true;
    return image;
}

// Plain pointers to objects the scene holds; it only carries them from MakeBoosterButton to the
// fields of PropBtnList.
struct BoosterButton {
    engine::SceneObject* object = nullptr;
    engine::Image* image = nullptr;
    engine::Text* count = nullptr;
};

// A booster's picture as a button, with its count on a badge at the top right.
BoosterButton MakeBoosterButton(engine::Scene& scene, engine::RectTransform& bar, const char* name, const char* sprite,
                                float x, std::function<void()> press) {
    engine::RectTransform& rect = MakeRect(scene, name, bar);
    rect.SetSizeDelta({kButtonSize, kButtonSize});
    rect.SetAnchoredPosition({x, 0});
    BoosterButton made;
    made.object = &rect.GetObject();
    made.image = &MakeImage(rect, sprite);
    // The callback is moved into the button's list, so press must not be used below this line.
    rect.GetObject().AddComponent<engine::Button>().onClick.push_back(std::move(press));

    engine::RectTransform& badge = MakeRect(scene, "Badge", rect);
    // Anchored to the button's own corner, so the badge follows it if kButtonSize changes; the
    // offset of -14 draws it inwards on both axes.
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetSizeDelta({76, 76});
    badge.SetAnchoredPosition({-14, -14});
    engine::Image& disc = MakeImage(badge, "circle");
    disc.color = {0.91f, 0.27f, 0.23f, 1};
    // The badge lies over the button's picture; with its disc taking no pointer hits, the covered
    // corner still belongs to the button.
    disc.raycastTarget = false;
    made.count = &MakeLabel(scene, "Count", badge, "", 44);
    // MakeLabel's box is 600 wide, far beyond the button, so it is cut down to the disc.
    made.count->GetRectTransform()->SetSizeDelta({76, 76});
    made.count->color = engine::Color::White();
    made.count->fontStyle = engine::Text::FontStyle::Bold;
    return made;
}

// The combo meter in the header, beside the clock: a bar that fills, its
// multiplier, and a frost over it while a freeze holds it.
void MakeComboWidget(engine::Scene& scene, engine::Transform& header, PropBtnList& bar) {
    engine::RectTransform& combo = MakeRect(scene, "Combo", header);
    combo.SetAnchors({1, 0.5f}, {1, 0.5f});
    combo.SetSizeDelta({220, 60});
    combo.SetAnchoredPosition({-150, 0});  // from the right edge
    // The empty part shows too, so the meter's level reads at a glance.
    auto& groove = combo.GetObject().AddComponent<engine::Image>();
    groove.color = {0.05f, 0.12f, 0.30f, 0.55f};
    groove.raycastTarget = false;
    // Fill, frost and text are made from back to front, so the frost tints the fill and the
    // multiplier stays on top.
    engine::RectTransform& track = MakeRect(scene, "ComboProgress", combo);
    track.StretchToParent();
    auto& fill = track.GetObject().AddComponent<engine::Image>();
    // A Filled image shows just a part of itself, so the level can change while the rect stays
    // stretched over the groove.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.color = {1.0f, 0.76f, 0.18f, 1};
    fill.raycastTarget = false;
    bar.comboProgress = &fill;
    engine::RectTransform& frostRect = MakeRect(scene, "ComboFreeze", combo);
    frostRect.StretchToParent();
    auto& frost = frostRect.GetObject().AddComponent<engine::Image>();
    frost.color = {0.55f, 0.84f, 1.0f, 0.75f};
    frost.raycastTarget = false;
    // Starts hidden, since no freeze is running yet; the pointer stored in comboFreeze is the way
    // to show it.
    frostRect.GetObject().SetActive(false);
    bar.comboFreeze = &frost;
    engine::Text& rate = MakeLabel(scene, "ComboText", combo, "x1", 48);
    rate.color = engine::Color::White();
    rate.fontStyle = engine::Text::FontStyle::Bold;
    auto& edge = rate.GetObject().AddComponent<engine::Outline>();
    edge.effectColor = {0.24f, 0.16f, 0.10f, 1};
    edge.effectDistance = {2, -2};
    bar.comboText = &rate;
}

}  // namespace

// Along the bottom of the screen, under the tray: tip, freeze, recall.
PropBtnList& BuildBoosterBar(engine::Scene& scene, engine::Transform& hud, engine::Transform& header) {
    engine::RectTransform& rect = MakeRect(scene, "PropBtnList", hud);
    // Stretched between the left and right edges, so a width delta of 0 means the full width of
    // the HUD. With the pivot at the bottom, the bar covers 20 to 280 above the lower edge.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, kBarHeight});
    rect.SetAnchoredPosition({0, 20});
    auto& bar = rect.GetObject().AddComponent<PropBtnList>();
    // The callbacks copy this handle and test it before each call, so a press with an empty handle
    // does nothing.
    engine::Ref<PropBtnList> self = &bar;

    BoosterButton tip = MakeBoosterButton(scene, rect, "Tip", "booster_tip", -kButtonGap, [self] {
        if (self) self->PressTip();
    });
    BoosterButton freeze = MakeBoosterButton(scene, rect, "Freeze", "booster_freeze", 0, [self] {
        if (self) self->PressFreeze();
    });
    BoosterButton recall = MakeBoosterButton(scene, rect, "Recall", "booster_recall", kButtonGap, [self] {
        if (self) self->PressRecall();
    });
    bar.tipBtn = tip.object;
    bar.freezeBtn = freeze.object;
    bar.recallBtn = recall.object;
    bar.tipFreeCount = tip.count;
    bar.freezeFreeCount = freeze.count;
    bar.recallFreeCount = recall.count;
    bar.freezeBtnImg = freeze.image;
    MakeComboWidget(scene, header, bar);
    return bar;
}

BannerRoom& BuildBannerRoom(engine::Transform& hud, PropBtnList& bar, engine::RectTransform& tray) {
    auto& room = hud.GetObject().AddComponent<BannerRoom>();
    // The cast holds because BuildBoosterBar puts the component on an object from MakeRect, whose
    // transform is a RectTransform.
    room.boosterBar = static_cast<engine::RectTransform*>(&bar.GetTransform());
    room.tray = &tray;
    // The empty strip above and below a button inside the bar: (260 - 190) * 0.5 = 35. It follows
    // both constants, so change them rather than this.
    room.barInset = (kBarHeight - kButtonSize) * 0.5f;
    return room;
}

}  // namespace game::scene_parts
