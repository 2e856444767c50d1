/*
 * Turns queued pointer events into calls on UI handler components. A down event raycasts, picks
 * the objects that hold the press and the drag, and stores them in a per-pointer state. Later
 * moves and the final up or cancel look that state up by pointer id, and the release erases it.
 * Handlers may destroy objects while this runs, so press and drag are kept as Refs and fetched
 * again when needed.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Disabled or inactive components do not count, so an event passes them by and can reach a handler
// further up.
template <class Handler>
bool Handles(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The nearest object at or above start with a live component handling the event.
template <class Handler>
SceneObject* FindHandler(SceneObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent())
        if (Handles<Handler>(t->GetObject())) return &t->GetObject();
    return nullptr;
}

// Calls every live handling component of the object. A handler may add or
// destroy components, so the list is taken first.
template <class Handler, class Call>
void Execute(SceneObject* object, Call call) {
    if (!object) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->Components())
        if (dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    // Each Ref is checked just before its call, because an earlier handler may have destroyed or
    // disabled this component. The cast cannot fail, since the list holds only components that
    // passed it above.
    for (const Ref<Component>& ref : targets)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
}

}  // namespace

void EventSystem::OnUpdate() {
    for (const PointerEvent& event : PointerInput::Drain()) Process(event);
}

SceneObject* EventSystem::RaycastTarget(Vec2 screenPoint) const {
    std::vector<DrawnGraphic> drawn = CollectDrawnGraphics(GetScene());
    // The list runs back to front, so going backwards tests the topmost graphic first.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        // A skipped graphic does not stop the search; the one behind it can still be hit.
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        RectTransform* rt = it->graphic->GetRectTransform();
        if (rt && RectTransform::RectangleContainsScreenPoint(*rt, screenPoint)) return &it->graphic->GetObject();
    }
    return nullptr;
}

PointerEventData EventSystem::Data(const PointerEvent& event, const PointerState& state, SceneObject* hit) const {
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    // Measured from the last handled position, so lastPosition must not be updated until the event
    // data has been built.
    data.delta = event.position - state.lastPosition;
    data.pressPosition = state.pressPosition;
    data.dragging = state.dragging;
    data.pointerEnter = hit;
    data.pointerPress = state.press;
    return data;
}

void EventSystem::Process(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Down) {
        Down(event);
        return;
    }
    auto it = pointers_.find(event.pointerId);
    if (it == pointers_.end()) return;  // a hovering mouse, or a press that began elsewhere
    switch (event.kind) {
        case PointerEvent::Kind::Move: Move(event, it->second); break;
        case PointerEvent::Kind::Up: Release(event, it->second, false); break;
        case PointerEvent::Kind::Cancel: Release(event, it->second, true); break;
        case PointerEvent::Kind::Down: break;
    }
}

void EventSystem::Down(const PointerEvent& event) {
    if (auto old = pointers_.find(event.pointerId); old != pointers_.end())
        Release(event, old->second, true);  // a lost up: end the earlier press first
    // Any earlier entry is gone by now, so this creates a fresh state with dragging off. Map
    // references stay valid while other pointers are added or removed.
    PointerState& state = pointers_[event.pointerId];
    state.lastPosition = state.pressPosition = event.position;
    state.eligibleForClick = true;
    SceneObject* hit = RaycastTarget(event.position);
    SceneObject* press = FindHandler<IPointerDownHandler>(hit);
    // With no down handler the nearest click handler holds the press, but press stays null, so no
    // pointer down is sent below.
    state.press = press ? press : FindHandler<IPointerClickHandler>(hit);
    state.drag = FindHandler<IDragHandler>(hit);
    PointerEventData data = Data(event, state, hit);
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(const PointerEvent& event, PointerState& state) {
    // A repeated position sends no drag event.
    if (event.position == state.lastPosition) return;
    SceneObject* drag = state.drag.Get();
    // The distance is taken from the press point, not the last move, so slow motion adds up: from
    // (0, 0) to (6, 8) is exactly 10 and starts the drag.
    if (drag && !state.dragging && Vec2::Distance(event.position, state.pressPosition) >= kDragThreshold) {
        state.dragging = true;
        PointerEventData data = Data(event, state, RaycastTarget(event.position));
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    if (state.dragging) {
        // When the dragged object also holds the press, it keeps it and a click may still follow
        // the drag. Otherwise, as with a button inside a draggable list, the button gets its
        // pointer up now and loses the click.
        if (SceneObject* press = state.press.Get(); press && press != drag) {
            PointerEventData data = Data(event, state, RaycastTarget(event.position));
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            state.press = nullptr;
            state.eligibleForClick = false;
        }
        PointerEventData data = Data(event, state, RaycastTarget(event.position));
        // The drag object is fetched again, as the handlers called above may have destroyed it;
        // Execute ignores null.
        Execute<IDragHandler>(state.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
    state.lastPosition = event.position;
}

void EventSystem::Release(const PointerEvent& event, PointerState& state, bool cancelled) {
    // The finger may have moved since the last move event: drag it there first.
    if (!cancelled) Move(event, state);
    // This comes after the move, which may have started a drag, released the press or shifted what
    // lies under the pointer.
    SceneObject* hit = RaycastTarget(event.position);
    PointerEventData data = Data(event, state, hit);
    SceneObject* press = state.press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler is looked up from what is under the pointer now, so releasing outside the
    // pressed object gives no click. Pointer up has already been sent, so a button is back to its
    // released look when its click handlers run.
    if (!cancelled && press && state.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Sent only if the drag really began, and also on cancel, so a begun drag gets its end while
    // its object lives.
    if (state.dragging) Execute<IEndDragHandler>(state.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // This comes last because state refers to the entry being erased.
    pointers_.erase(event.pointerId);
}

}  // namespace engine
