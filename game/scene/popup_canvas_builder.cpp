#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/toast_manager.h"

namespace game::scene_parts {

namespace {

constexpr float kCoverAlpha = 0.6f;

}  // namespace

// The cover dims and takes every touch behind Card and Scale popups; the
// toast is a dark rounded strip with white text, laid out at y = 0 because
// older toasts move to absolute heights above it.
void BuildCoverAndToast(engine::Scene& scene, engine::Transform& canvas, PopUpManager& popups) {
    engine::RectTransform& cover = MakeRect(scene, "Cover", canvas);
    cover.StretchToParent();
    MarkOverlay(cover.GetObject().AddComponent<engine::Image>());  // dims the whole screen
    cover.GetObject().GetComponent<engine::Image>()->color = {0, 0, 0, kCoverAlpha};
    cover.GetObject().SetActive(false);
    popups.cover = &cover.GetObject();

    engine::SceneObject& toast = scene.CreateTemplateOf<engine::RectTransform>("Toast");
    auto& strip = static_cast<engine::RectTransform&>(toast.GetTransform());
    strip.SetSizeDelta({760, 120});
    auto& back = toast.AddComponent<engine::Image>();
    back.sprite = art::GameSprites::Get("button");
    back.type = engine::Image::Type::Sliced;
    back.color = {0.12f, 0.09f, 0.07f, 0.85f};
    back.raycastTarget = false;
    toast.AddComponent<engine::CanvasGroup>();
    engine::Text& text = MakeText(scene, "Text", strip, 52, {0, 0}, art::palette::kTextLight);
    text.GetRectTransform()->SetSizeDelta({720, 110});
    popups.GetObject().GetComponent<ToastManager>()->toastTemplate = &toast;
}

// Above every other canvas: the cover, the toast line and every popup's
// template.
PopupCanvas BuildPopupCanvas(engine::Scene& scene) {
    PopupCanvas popups;
    popups.canvas = &MakeCanvas(scene, "PopCanvas", 10);
    popups.canvas->AddComponent<ToastManager>();
    popups.popUpManager = &popups.canvas->AddComponent<PopUpManager>();
    popups.popUpManager->popCanvas = &popups.canvas->GetTransform();
    BuildCoverAndToast(scene, popups.canvas->GetTransform(), *popups.popUpManager);
    popups.popUpManager->buyProp = &BuildBuyPropPopup(scene);
    BuildLevelResultPopups(scene, *popups.popUpManager);
    BuildLoadingAdPopup(scene, *popups.popUpManager);
    BuildSettingsPopups(scene, *popups.popUpManager);
    popups.popUpManager->shop = &BuildShopPopup(scene);
    popups.popUpManager->piggy_Anim = &BuildPiggyPopup(scene);
    BuildChestPopups(scene, *popups.popUpManager);
    BuildMedalPopups(scene, *popups.popUpManager);
    BuildNextLevelPopups(scene, *popups.popUpManager);
    BuildLeaderboardPopup(scene, *popups.popUpManager);
    return popups;
}

}  // namespace game::scene_parts
