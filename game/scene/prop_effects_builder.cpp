#include "engine/ui/image.h"
#include "game/art/game_sprites.h"
#include "game/scene/scene_parts.h"

namespace game::scene_parts {

namespace {

constexpr float kIconSize = 120;

engine::Image& MakeIcon(engine::Scene& scene, const char* name, engine::Transform& parent, const char* sprite) {
    engine::RectTransform& rect = MakeRect(scene, name, parent);
    rect.SetSizeDelta({kIconSize, kIconSize});
    auto& image = rect.GetObject().AddComponent<engine::Image>();
    image.sprite = art::GameSprites::Get(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A reward icon's landing place: a rectangle with nothing drawn.
engine::RectTransform& MakeTarget(engine::Scene& scene, const char* name, engine::Transform& parent, engine::Vec2 at) {
    engine::RectTransform& rect = MakeRect(scene, name, parent);
    rect.SetSizeDelta({kIconSize, kIconSize});
    rect.SetAnchoredPosition(at);
    return rect;
}

// The flying reward icon: a holder whose image child shows the reward.
const engine::SceneObject& MakeRewardIcon(engine::Scene& scene) {
    engine::SceneObject& icon = scene.CreateTemplateOf<engine::RectTransform>("PropRewardIcon");
    static_cast<engine::RectTransform&>(icon.GetTransform()).SetSizeDelta({kIconSize, kIconSize});
    MakeIcon(scene, "Icon", icon.GetTransform(), "star").GetRectTransform()->StretchToParent();
    return icon;
}

}  // namespace

// Over the whole HUD, so that its local points are the HUD's. The star
// counter the star reward flies to is a landing place until the HUD's
// counter takes its place; treasure rewards fly to the booster buttons.
GamePropManager& BuildPropEffects(engine::Scene& scene, engine::Transform& hud, engine::Transform& header,
                                  const PropBtnList& boosters) {
    engine::RectTransform& layer = MakeRect(scene, "GameProp", hud);
    layer.StretchToParent();
    auto& props = layer.GetObject().AddComponent<GamePropManager>();
    props.coinsTemplate = &MakeRewardIcon(scene);
    props.freezeIconSprite = art::GameSprites::Get("booster_freeze");
    props.starIconSprite = art::GameSprites::Get("star");
    props.tipIconSprite = art::GameSprites::Get("booster_tip");

    engine::RectTransform& biu = MakeRect(scene, "Biu", layer);
    biu.SetSizeDelta({kIconSize, kIconSize});
    MakeIcon(scene, "BiuFreeze", biu, "booster_freeze");
    MakeIcon(scene, "BiuTime", biu, "clock");
    props.biuObj = &biu.GetObject();
    props.headBgImgT = &header;
    props.headTimeT = header.Find("Time");

    props.starT = &MakeTarget(scene, "StarCounter", header, {-360, -20});
    props.freezeBtn = boosters.freezeBtn;
    props.tipBtn = boosters.tipBtn;
    return props;
}

}  // namespace game::scene_parts
