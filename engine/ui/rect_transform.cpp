/*
 * Keeps a rectangle's layout fields and its transform's local position in step. Setters change the
 * fields and end in Write, which derives the position from the parent's rectangle and the anchors
 * and remembers what it wrote. AnchoredPosition compares against that record to notice moves made
 * through the Transform API, and Absorb stores them before the next Write would overwrite them.
 * Screen queries sync the chain of parents first, so that they measure current positions.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

const RectTransform* AsRect(const Transform* t) { return dynamic_cast<const RectTransform*>(t); }

Vec2 Lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// The canvas this rectangle is the root of, if any: a canvas on an object
// that has no rectangle above it.
const Canvas* RootCanvasOf(const RectTransform& rt) {
    // A canvas below another rectangle is laid out by its anchors like any other child.
    if (AsRect(rt.Parent())) return nullptr;
    return rt.GetObject().GetComponent<Canvas>();
}

}  // namespace

Vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = AsRect(Parent());
    return parent ? parent->Rect().Size() : Vec2{};
}

Vec2 RectTransform::ParentRectMin() const {
    const RectTransform* parent = AsRect(Parent());
    return parent ? parent->Rect().Min() : Vec2{};
}

Vec2 RectTransform::AnchorReference() const {
    // The pivot also picks the point between the anchors: with anchors 0 and 1, pivot 0.5 and a
    // parent from -100 to 100, the reference is 0.
    return ParentRectMin() + Vec2::Scale(ParentSize(), Lerp2(anchorMin_, anchorMax_, pivot_));
}

engine::Rect RectTransform::Rect() const {
    Vec2 size;
    if (const Canvas* canvas = RootCanvasOf(*this))
        size = canvas->RootSize();
    else
        size = Vec2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchoredPosition() const {
    Vec3 p = LocalPosition();
    // Unmoved since Write, so the stored value stands even if the parent has been resized since.
    if (p.x == written_.x && p.y == written_.y) return anchored_;
    // Moved through the Transform API since the last sync.
    Vec2 reference = Parent() == writtenParent_ ? writtenReference_ : AnchorReference();
    // Under the same parent the reference of the last Write is used, so a move by 5 counts as 5
    // even after a resize. Under a new parent the old reference means nothing and a current one is
    // taken.
    return Vec2{p.x, p.y} - reference;
}

void RectTransform::Absorb() { anchored_ = AnchoredPosition(); }

void RectTransform::Write() {
    Vec2 reference = AnchorReference();
    // Starts from the current position so that z is kept.
    Vec3 p = LocalPosition();
    p.x = reference.x + anchored_.x;
    p.y = reference.y + anchored_.y;
    SetLocalPosition(p);
    written_ = {p.x, p.y};
    writtenReference_ = reference;
    writtenParent_ = Parent();
}

void RectTransform::SyncLayout() {
    if (const Canvas* canvas = RootCanvasOf(*this)) {
        // An overlay canvas covers the screen: world units are screen pixels.
        float scale = canvas->ScaleFactor();
        Vec2 screen = canvas->ScreenSize();
        SetLocalScale({scale, scale, scale});
        SetLocalRotation(Quat::Identity());
        pivot_ = {0.5f, 0.5f};
        // A root has no parent rectangle, so its anchor reference is zero and Write puts its pivot
        // at the middle of the screen: (960, 540) on 1920 by 1080.
        anchored_ = screen * 0.5f;
        anchorMin_ = anchorMax_ = {0, 0};
        sizeDelta_ = canvas->RootSize();
        Write();
        return;
    }
    Absorb();
    Write();
}

void RectTransform::SyncFromRoot() {
    // Parents go first: syncing a root resets its pivot, which shifts the corner its children's
    // references are measured from.
    if (auto* parent = dynamic_cast<RectTransform*>(Parent())) parent->SyncFromRoot();
    SyncLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchored_ = v;
    Write();
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Read before sizeDelta_ changes, because both offsets are derived from it; this holds the
    // opposite corner still.
    Vec2 max = OffsetMax();
    sizeDelta_ = max - v;
    anchored_ = v + Vec2::Scale(pivot_, sizeDelta_);
    Write();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = OffsetMin();
    sizeDelta_ = v - min;
    anchored_ = min + Vec2::Scale(pivot_, sizeDelta_);
    Write();
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
    Write();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Relayout([&] {
        Vec2 parent = ParentSize();
        // Rect adds the delta to the anchors' span, so the delta is what remains: a size of 150
        // under a parent 200 wide, anchored 0 to 1, stores -50.
        if (axis == Axis::Horizontal)
            sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
        else
            sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Relayout([&] {
        bool horizontal = edge == Edge::Left || edge == Edge::Right;
        bool far = edge == Edge::Right || edge == Edge::Top;
        float& min = horizontal ? anchorMin_.x : anchorMin_.y;
        float& max = horizontal ? anchorMax_.x : anchorMax_.y;
        min = max = far ? 1.0f : 0.0f;
        (horizontal ? sizeDelta_.x : sizeDelta_.y) = size;
        // The anchored position runs to the pivot, not the edge: inset 10, size 100 and pivot 0.5
        // give 60 from the left edge and -60 from the right.
        float pivot = horizontal ? pivot_.x : pivot_.y;
        (horizontal ? anchored_.x : anchored_.y) = far ? -(inset + size * (1 - pivot)) : inset + size * pivot;
    });
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    SyncFromRoot();
    engine::Rect r = Rect();
    Mat4 m = LocalToWorldMatrix();
    return {m.MultiplyPoint3x4({r.XMin(), r.YMin(), 0}), m.MultiplyPoint3x4({r.XMin(), r.YMax(), 0}),
            m.MultiplyPoint3x4({r.XMax(), r.YMax(), 0}), m.MultiplyPoint3x4({r.XMax(), r.YMin(), 0})};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint, Vec2& localPoint) {
    rect.SyncFromRoot();
    // A ray into the screen at the point, met with the rectangle's plane.
    Vec3 planePoint = rect.Position();
    Vec3 normal = rect.TransformDirection(Vec3::Forward());
    Vec3 origin{screenPoint.x, screenPoint.y, 0};
    // The ray runs along z, so its dot product with the normal is just normal.z. Near zero the ray
    // is parallel to the plane, and localPoint is left as it was.
    float facing = normal.z;
    if (std::fabs(facing) < 1e-6f) return false;
    float t = Vec3::Dot(planePoint - origin, normal) / facing;
    Vec3 local = rect.InverseTransformPoint(origin + Vec3::Forward() * t);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.Rect().Contains(local);
}

}  // namespace engine
