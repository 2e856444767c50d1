/*
 * Derives world values by walking up the parent chain on each call, caching none of them. The
 * world setters convert to local values and go through the local setters, which also move the
 * stamp. Tree edits keep parent_ and the parent's children_ in step, and SetParent finishes by
 * letting the scene recompute the active state.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

Mat4 Transform::LocalToWorldMatrix() const {
    Mat4 local = LocalMatrix();
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

// With both turning about one axis, a parent at 90 degrees and a world value of 120 give a local
// 30. Normalizing keeps rounding from building up in the quaternion.
void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world);
}

// Own stamp 5 under a parent stamped 9 gives 9. Stamps come from one rising counter, so any new
// change in the chain exceeds all earlier results.
std::uint64_t Transform::WorldStamp() const {
    std::uint64_t newest = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->stamp_);
    return newest;
}

Vec3 Transform::LossyScale() const {
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    Vec3 dir = worldTarget - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (dir.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(dir, up));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Leaves the stamp alone; SetParent calls Changed itself.
void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read while the old parent is still linked.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    Changed();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3::One();
        // World scale 6 under parent scale 2 gives local 3. Under a zero parent scale the world
        // value is kept, avoiding a division by zero.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    // The new parent may differ in active state, so hooks can run before this returns.
    GetScene().RefreshActive(GetObject());
}

Transform* Transform::FindChild(std::string_view name) const {
    for (Transform* c : children_)
        if (c->GetObject().Name() == name) return c;
    return nullptr;
}

// Takes the first child with a matching name at each level and does not back up to try a namesake.
// An empty path gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (t && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        t = t->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The index counts positions after removal: with A, B, C, moving A to 5 clamps to 2 and gives B,
// C, A.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
