#pragma once

#include <map>
#include <vector>

#include "engine/input/pointer_input.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Turns pointer input into UI events. Once per frame, in its OnUpdate (the
// per-frame step; put it on an object created before the game's own so it
// runs first), it drains engine::PointerInput and, per pointer:
//  - down: raycast (the topmost raycast target; canvas groups that do not
//    block raycasts let it through); pointer down goes to the nearest
//    handler at or above the target, which takes the press (or, with no down
//    handler, the nearest click handler does);
//  - moves while pressed: begin drag once the pointer is 10 pixels from
//    where it went down, then drag, to the nearest drag handler; if that is
//    not the object holding the press, the press is let go (pointer up) and
//    no click follows;
//  - up: pointer up to the press holder; click if the nearest click handler
//    under the pointer is the press holder (after a drag too); then end drag.
// Cancel is an up without the click.
class EventSystem : public Component {
public:
    static constexpr float kDragThreshold = 10;

    void OnUpdate() override;
    void Process(const PointerEvent& event);
    // The topmost raycast target under a screen point, or null.
    SceneObject* RaycastTarget(Vec2 screenPoint) const;

private:
    struct PointerState {
        Vec2 lastPosition;
        Vec2 pressPosition;
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event, PointerState& state);
    void Release(const PointerEvent& event, PointerState& state, bool cancelled);
    PointerEventData Data(const PointerEvent& event, const PointerState& state, SceneObject* hit) const;

    std::map<int, PointerState> pointers_;
};

}  // namespace engine
