/*
 * Builds the small pictures and the amount text used for flying rewards, as templates registered
 * in PrefabResources under a name. Code that shows them finds them by that name, so a name changed
 * here must change there too.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/scene_parts.h"
#include "game/ui/anim_move_tool.h"
#include "game/ui/gold_text.h"
#include "game/util/prefab_resources.h"

namespace game::scene_parts {

namespace {

// The name is both the object's name and its key in PrefabResources, so each icon needs its own.
void Icon(engine::Scene& scene, const std::string& name, const char* sprite, float size) {
    engine::SceneObject& icon = scene.CreateTemplateOf<engine::RectTransform>(name);
    static_cast<engine::RectTransform&>(icon.GetTransform()).SetSizeDelta({size, size});
    auto& image = icon.AddComponent<engine::Image>();
    image.sprite = art::GameSprites::Get(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    PrefabResources::Register(name, icon);
}

void AmountText(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateTemplateOf<engine::RectTransform>("MedalText");
    static_cast<engine::RectTransform&>(root.GetTransform()).SetSizeDelta({420, 110});
    auto& text = root.AddComponent<engine::Text>();
    text.fontSize = 72;
    text.fontStyle = engine::Text::FontStyle::Bold;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // A long amount runs past the 420 wide box instead of wrapping onto a second line.
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text.color = art::palette::kTextLight;
    text.raycastTarget = false;
    root.AddComponent<engine::Outline>().effectDistance = {3, -3};
    // The group covers the text and anything put under it, so touches pass through the whole
    // amount while it is in the air.
    root.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    root.AddComponent<GoldText>();
    PrefabResources::Register("MedalText", root);
}

}  // namespace

void BuildFlyingRewardTemplates(engine::Scene& scene) {
    Icon(scene, "CoinTemplate", "coin", 90);
    using Type = AnimMoveTool::AnimType;
    const std::pair<Type, const char*> icons[] = {
        {Type::Star, "star"}, {Type::LevelPass, "check"}, {Type::Tip, "booster_tip"}, {Type::Freeze, "booster_freeze"}};
    // The key comes from AnimMoveTool itself, so a new type needs just a row in the table above.
    // These icons are 80 wide, the coin 90.
    for (const auto& [type, sprite] : icons) Icon(scene, AnimMoveTool::IconResource(type), sprite, 80);
    AmountText(scene);
}

}  // namespace game::scene_parts
