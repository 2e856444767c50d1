#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Runs its on-click list when pressed and released on it while interactable
// (its own flag and every canvas group above it). While pressed it shows the
// pressed look: the target graphic tinted and/or the button shrunk a little;
// when not interactable, the disabled tint.
//
// Instancing copies the on-click functions as they are: they cannot be
// pointed at the copy's objects, so add a template's handlers after
// instancing it.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    enum class Transition { None, Tint, Scale, TintAndScale };

    std::vector<std::function<void()>> onClick;
    bool interactable = true;
    Transition transition = Transition::TintAndScale;
    Ref<Graphic> targetGraphic;  // null: the graphic on the button's own object
    Color normalColor = Color::White();
    Color pressedColor{0.82f, 0.82f, 0.82f, 1};
    Color disabledColor{0.72f, 0.72f, 0.72f, 0.6f};
    float pressedScale = 0.94f;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    bool Tints() const { return transition == Transition::Tint || transition == Transition::TintAndScale; }
    bool Scales() const { return transition == Transition::Scale || transition == Transition::TintAndScale; }
    void ApplyTint() const;
    void Release();

    bool pressed_ = false;
    Vec3 releasedScale_;
};

}  // namespace engine
