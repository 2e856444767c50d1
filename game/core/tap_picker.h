#pragma once

#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_events.h"

namespace game {

// Picks items by tapping: it sits on a full-screen picture of the level
// screen, and a click there casts the play camera's ray through the point.
// An item hit goes to the tray; a floor hit asks the board for the one item
// right beside the point. Items already in the tray are ignored.
class TapPicker : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Camera> portalCamera;
    // Off while the magnet runs.
    static inline bool isCanClick = true;

    void OnPointerClick(const engine::PointerEventData& event) override;
    // The tap at a screen point, in pixels from the lower left.
    void TapAt(engine::Vec2 screenPoint);
};

}  // namespace game
