#include "engine/ui/canvas.h"
#include "engine/ui/shadow.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/piggy_anim.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr engine::Vec2 kPanel{880, 1000};
constexpr engine::Vec2 kPig{440, 374};
constexpr engine::Vec2 kPigAt{0, 60};
// The curves' control points on the card: from the lower left up and over
// into the pig's slot; the curve past a full pig goes on out to the right.
constexpr engine::Vec2 kWaypoints[] = {{-330, -330}, {-440, 60},  {-260, 380}, {-30, 190},
                                       {170, 40},    {330, 380},  {620, 460}};

// The coin that flies: a canvas of its own, taken off when it is made.
engine::SceneObject& CoinTemplate(engine::Scene& scene) {
    engine::SceneObject& coin = scene.CreateTemplateOf<engine::RectTransform>("PiggyCoin");
    static_cast<engine::RectTransform&>(coin.GetTransform()).SetSizeDelta({110, 110});
    coin.AddComponent<engine::Canvas>();
    auto& image = coin.AddComponent<engine::Image>();
    image.sprite = art::GameSprites::Get("coin");
    image.raycastTarget = false;
    return coin;
}

}  // namespace

// A fade popup with its own dim: the pig over turning light rays, its counter
// below, and the points the coins' curves are made of.
engine::SceneObject& BuildPiggyPopup(engine::Scene& scene) {
    PopupFrame frame = MakePopupFrame(scene, "Piggy_Anim", kPanel, "Piggy bank");
    MakeDim(scene, *frame.root);
    auto& piggy = frame.root->AddComponent<Piggy_Anim>();
    engine::RectTransform& panel = *frame.panel;
    piggy.lightImage = &MakePicture(scene, "Light", panel, "rays", {700, 700}, kPigAt);
    MarkOverlay(*piggy.lightImage);  // rays turning behind the pig
    piggy.pigIcon = &MakePicture(scene, "Pig", panel, "piggy_bank", kPig, kPigAt).GetTransform();

    engine::Image& counter = MakeSlicedPicture(scene, "Counter", panel, "button", {340, 110}, {0, -270},
                                               {0.29f, 0.20f, 0.14f, 0.8f});
    piggy.pigIcon2 = &counter.GetTransform();
    MakePicture(scene, "Coin", counter.GetTransform(), "coin", {100, 100}, {-150, 0});
    engine::Text& count = MakeText(scene, "Count", counter.GetTransform(), 64, {30, 2}, palette::kTextLight);
    count.GetRectTransform()->SetSizeDelta({240, 100});
    count.fontStyle = engine::Text::FontStyle::Bold;
    count.GetObject().AddComponent<engine::Outline>().effectColor = palette::kOutline;
    piggy.coinsText = &count;

    for (engine::Vec2 at : kWaypoints) {
        engine::RectTransform& point = MakeRect(scene, "Waypoint", panel);
        point.SetSizeDelta({10, 10});
        point.SetAnchoredPosition(at);
        piggy.waypoints.push_back(&point);
    }
    engine::RectTransform& holder = MakeRect(scene, "Coins", panel);
    holder.SetSizeDelta({10, 10});
    holder.SetAnchoredPosition(kWaypoints[0]);
    piggy.coinsHolder = &holder;
    MarkOverlay(holder);  // the coins fly over the pig and each other
    piggy.coinsTemplate = &CoinTemplate(scene);
    return *frame.root;
}

}  // namespace game::scene_parts
