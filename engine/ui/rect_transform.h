#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/scene/transform.h"

namespace engine {

// The transform of a UI object: a rectangle placed by anchors in its parent's
// rectangle. Anchors are fractions of the parent's rectangle; the pivot a
// fraction of this one. The anchored position is the pivot's offset from the
// anchor reference point, the size delta what the rectangle adds to the span
// of its anchors. Create with scene.CreateObjectOf<RectTransform>(name, parent).
//
// The local position stays the truth the Transform API sees: moving it
// (a tween, SetParent keeping the world pose) moves the anchored position
// with it, and a change of anchors or of the parent's size moves it again.
// Under an overlay canvas world units are screen pixels.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition() const;
    Vec2 OffsetMin() const { return AnchoredPosition() - Vec2::Scale(pivot_, sizeDelta_); }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetAnchorMin(Vec2 v) { Relayout([&] { anchorMin_ = v; }); }
    void SetAnchorMax(Vec2 v) { Relayout([&] { anchorMax_ = v; }); }
    void SetAnchors(Vec2 min, Vec2 max) { Relayout([&] { anchorMin_ = min, anchorMax_ = max; }); }
    void SetPivot(Vec2 v) { Relayout([&] { pivot_ = v; }); }
    void SetSizeDelta(Vec2 v) { Relayout([&] { sizeDelta_ = v; }); }
    void SetAnchoredPosition(Vec2 v);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Stretches to the parent's rectangle with no margins.
    void StretchToParent();
    // Gives the rectangle this size along an axis, anchors unchanged.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, inset from it, with
    // this size across that edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The local rectangle: x, y at its lower left, relative to the pivot.
    engine::Rect Rect() const;
    // World corners: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners();

    // The point of the rectangle's plane under a screen point, in local
    // units; false when the plane is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint);

    // Brings the local position in line with the anchors and the parent's
    // size (a canvas root also takes the screen's size and scale). The UI
    // calls it top-down each frame; queries call SyncFromRoot first.
    void SyncLayout();
    void SyncFromRoot();

private:
    Vec2 AnchorReference() const;
    Vec2 ParentSize() const;
    Vec2 ParentRectMin() const;
    void Absorb();
    void Write();
    // A change of layout fields that keeps the anchored position.
    template <class Change>
    void Relayout(Change change) {
        Absorb();
        change();
        Write();
    }

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchored_;
    // What the last sync wrote, to tell moves made through the Transform API.
    Vec2 written_;
    Vec2 writtenReference_;
    const Transform* writtenParent_ = nullptr;
};

}  // namespace engine
