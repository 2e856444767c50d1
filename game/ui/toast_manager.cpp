/*
 * Shows short messages as a stack. Each call first slides the toasts still alive upwards, then
 * instantiates the template, fills in its text and lets it rise into its laid-out place. When its
 * fade ends the toast is destroyed, and its list entry turns empty and is skipped from then on.
 */
#include "game/ui/toast_manager.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/util/extension_method.h"

namespace game {

namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kStaySeconds = 0.8f;
constexpr float kFadeSeconds = 1.5f;

engine::Tween MoveY(engine::Transform& toast, float y) {
    engine::Vec3 to = toast.LocalPosition();
    to.y = y;
    return engine::Tweens::LocalMove(toast, to, kMoveSeconds).SetEase(engine::Ease::OutQuart);
}

}  // namespace

void ToastManager::OnCreate() {
    toasts.clear();
    if (!parentTransform) parentTransform = &GetTransform();
}

void ToastManager::ShowToast(const std::string& text) {
    if (!toastTemplate) return;
    const std::size_t n = toasts.size();
    // Heights count from the newest end, so emptied entries at the front change nothing: with two
    // earlier toasts the older goes to 2 * 110 = 220 and the newer to 110.
    for (std::size_t i = 0; i < n; ++i)
        if (toasts[i]) MoveY(toasts[i]->GetTransform(), static_cast<float>(n - i) * kStep);

    engine::SceneObject& toast =
        GetScene().Instantiate(*toastTemplate, parentTransform ? parentTransform.Get() : &GetTransform());
    if (engine::Transform* line = toast.GetTransform().FindChild("Text"))
        if (auto* label = line->GetObject().GetComponent<engine::Text>()) {
            label->text = text;
            ExtensionMethod::Text_ChangeLanguage(*label);
        }
    toasts.push_back(&toast);

    engine::Transform& place = toast.GetTransform();
    const float laidOutY = place.LocalPosition().y;
    engine::Vec3 below = place.LocalPosition();
    below.y = laidOutY - kStep;
    place.SetLocalPosition(below);
    MoveY(place, laidOutY);

    auto* group = toast.GetComponent<engine::CanvasGroup>();
    if (!group) group = &toast.AddComponent<engine::CanvasGroup>();
    engine::Ref<engine::SceneObject> alive = &toast;
    // A toast stays for 0.8 s, fades for 1.5 s and is destroyed after 2.3 s, unless something else
    // destroyed it earlier.
    engine::UiTweens::Fade(*group, 0, kFadeSeconds).SetDelay(kStaySeconds).OnComplete([alive] {
        if (alive) alive->GetScene().Destroy(*alive);
    });
}

}  // namespace game
