#pragma once

#include "engine/math/vec.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

// What a pointer handler is told. Positions are screen pixels from the lower left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where it went down
    bool dragging = false;
    Ref<SceneObject> pointerEnter;  // the topmost raycast target under the pointer, if any
    Ref<SceneObject> pointerPress;  // the object that took the press, if any
};

// Handler interfaces a component implements to receive pointer events on its
// object. An event goes to the nearest object, from the raycast target up
// through its ancestors, with an active and enabled component handling it;
// every such component on that object gets it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
