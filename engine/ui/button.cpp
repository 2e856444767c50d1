/*
 * Keeps a button's look in step with its pressed and interactable state and runs its click
 * handlers. A pointer down sets the pressed flag and shrinks the button; a pointer up or disabling
 * the component goes through Release, which undoes both.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_walk.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(GetObject()); }

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::ApplyTint() const {
    Graphic* target = Target();
    if (!target || !Tints()) return;
    target->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable() || pressed_) return;
    pressed_ = true;
    if (Scales()) {
        // The scale is saved at the press rather than divided back later: 2 shrinks to 1.88 at the
        // default 0.94 and returns to exactly 2.
        releasedScale_ = GetTransform().LocalScale();
        GetTransform().SetLocalScale(releasedScale_ * pressedScale);
    }
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) { Release(); }

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A handler may change the list (or close the button's popup).
    std::vector<std::function<void()>> handlers = onClick;
    for (const auto& handler : handlers)
        if (handler) handler();
}

// A canvas group above can change without telling the button, so the tint is worked out again
// every frame.
void Button::OnLateUpdate() { ApplyTint(); }

void Button::OnDisable() { Release(); }

void Button::Release() {
    // Pointer up and disabling may both arrive for one press; only the first restores the scale.
    if (!pressed_) return;
    pressed_ = false;
    if (Scales()) GetTransform().SetLocalScale(releasedScale_);
    ApplyTint();
}

}  // namespace engine
