#pragma once

#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/chess_item.h"

namespace game {

// Picks items through the picture of the play area: while the finger is down
// or dragging, the item under it is highlighted; lifting it over the picture
// (a click, also after a drag) sends the item under it to the tray, and a
// release on the floor beside an item picks that item.
class RayCast : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerClickHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    engine::Ref<engine::Camera> portalCamera;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::RectTransform> rawImgRectTransform;
    engine::Ref<ChessItem> targetChess;
    engine::Ref<ChessItem> preMoveChess;
    // Off while the magnet runs; highlights still follow the finger then.
    static inline bool isCanClick = true;

    void OnCreate() override;

    void OnPointerDown(const engine::PointerEventData& event) override { ScreenPoint(event); }
    void OnBeginDrag(const engine::PointerEventData& event) override { ScreenPoint(event); }
    void OnDrag(const engine::PointerEventData& event) override { ScreenPoint(event); }
    void OnEndDrag(const engine::PointerEventData& /*event*/) override { ResetTarget(); }
    void OnPointerClick(const engine::PointerEventData& event) override;

    void ScreenPoint(const engine::PointerEventData& eventData);
    // Highlights the item under a point of the texture, 0…1 from its lower left.
    void CastMiniMapRayToWorld(engine::Vec2 localCursor);
    void ResetTarget();
};

}  // namespace game
