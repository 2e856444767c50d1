#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/home_parts.h"
#include "game/scene/popup_parts.h"
#include "game/scene/scene_parts.h"
#include "game/ui/ad_loading.h"
#include "game/ui/loading_ad_pop_up.h"
#include "game/ui/open_game_panel.h"
#include "game/util/text_language.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;

constexpr int kLoadingScreenOrder = 20;  // over the popups too
constexpr engine::Vec2 kLightSize{1500, 1500};
constexpr engine::Color kLightTint{1.0f, 0.97f, 0.80f, 0.35f};
constexpr float kTitleY = 160;
constexpr float kBarFromBottom = 330;

// A picture whose middle turns: the spinner of both loading notices.
engine::Image& MakeSpinner(engine::Scene& scene, engine::Transform& parent, float size, engine::Vec2 at) {
    engine::Image& spinner = MakePicture(scene, "Spinner", parent, "spinner", {size, size}, at);
    spinner.color = palette::kSecondaryButton;
    return spinner;
}

}  // namespace

// The sky with a slowly turning light behind the game's title, and the bar
// near the bottom. The sky takes every touch: the home screen beneath is
// live but cannot be reached until the screen has faded.
engine::SceneObject& BuildLoadingScreen(engine::Scene& scene) {
    engine::SceneObject& canvas = MakeCanvas(scene, "OpenGamePanel", kLoadingScreenOrder);
    engine::RectTransform& root = static_cast<engine::RectTransform&>(canvas.GetTransform());
    auto& panel = canvas.AddComponent<OpenGamePanel>();
    panel.canvasGroup = canvas.GetComponent<engine::CanvasGroup>();

    engine::RectTransform& sky = MakeRect(scene, "Sky", root);
    sky.StretchToParent();
    sky.GetObject().AddComponent<engine::Image>().color = palette::kBackground;

    engine::Image& light = MakePicture(scene, "Light", root, "loading_light", kLightSize, {0, kTitleY});
    light.color = kLightTint;
    panel.lightTransform = &light.GetTransform();
    Localized(MakeHomeLabel(scene, "Title", root, 150, {0, kTitleY + 40}, {1000, 220}, "", 6), "Pair Match");
    Localized(MakeHomeLabel(scene, "Title3D", root, 190, {0, kTitleY - 150}, {600, 260}, "", 7), "3D").color =
        palette::kGold;

    engine::RectTransform& bottom = MakeRect(scene, "Bottom", root);
    bottom.SetAnchors({0.5f, 0}, {0.5f, 0});
    bottom.SetSizeDelta({900, 300});
    bottom.SetAnchoredPosition({0, kBarFromBottom});
    ProgressBar bar = MakeProgressBar(scene, "Progress", bottom, {820, 64}, {796, 44}, {0, 40}, palette::kPrimaryButton);
    panel.progress = bar.fill;
    Localized(MakeHomeLabel(scene, "Loading", bottom, 54, {0, -60}, {820, 90}, ""), "Loading...");
    return canvas;
}

// The notice before an interstitial: a small card with the spinner.
void BuildLoadingAdPopup(engine::Scene& scene, PopUpManager& popups) {
    PopupFrame frame = MakePopupFrame(scene, "LoadingADPopUp", {620, 560}, "Loading...");
    auto& notice = frame.root->AddComponent<LoadingADPopUp>();
    notice.loadingTrans = &MakeSpinner(scene, *frame.panel, 200, {0, -80}).GetTransform();  // clear of the ribbon as it turns
    popups.loadingAd = frame.root;
}

// The built-in "Loading" indicator: the spinner on a dark disc, in the middle
// of whichever canvas is in front.
void BuildLoadingIndicatorTemplate(engine::Scene& scene) {
    engine::SceneObject& indicator = scene.CreateTemplateOf<engine::RectTransform>("Loading");
    static_cast<engine::RectTransform&>(indicator.GetTransform()).SetSizeDelta({260, 260});
    auto& disc = indicator.AddComponent<engine::Image>();
    disc.sprite = art::GameSprites::Get("circle");
    disc.color = {0.10f, 0.08f, 0.06f, 0.6f};
    auto& loading = indicator.AddComponent<QXCommon::Ad::Loading>();
    loading.indicator = &MakeSpinner(scene, indicator.GetTransform(), 200, {0, 0}).GetTransform();
    QXCommon::Ad::Loading::loadingTemplate = &indicator;
}

}  // namespace game::scene_parts
