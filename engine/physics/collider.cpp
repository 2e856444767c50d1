/*
 * Connects a collider component to its body in the physics world. Enabling and disabling go
 * through SetInPhysics, while changed settings go through ShapeChanged, which does nothing outside
 * physics. body_ can be null, so the readers check it first.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Collider::SetTrigger(bool trigger) {
    // An unchanged value returns early and spares a rebuild.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Bounds Collider::GetBounds() const {
    // Pending changes are built first so the box reflects them; the pointers are checked after
    // that.
    if (body_) BuildPendingInCurrentWorld();
    if (!body_ || !body_->bt) return {GetTransform().Position(), Vec3{}};
    const btCollisionShape& shape = *body_->shape->shape;
    const btTransform& pose = body_->bt->getWorldTransform();
    btVector3 lo, hi;
    if (shape.isConvex()) {
        // The surface's own extremes along each world axis (margin included).
        const auto& convex = static_cast<const btConvexShape&>(shape);
        for (int axis = 0; axis < 3; ++axis) {
            // A row of the rotation is a world axis seen from the shape's own frame, as the
            // support query needs.
            btVector3 local = pose.getBasis().getRow(axis);
            hi[axis] = pose(convex.localGetSupportingVertex(local))[axis];
            lo[axis] = pose(convex.localGetSupportingVertex(-local))[axis];
        }
    } else {
        shape.getAabb(pose, lo, hi);  // a triangle mesh: its turned box
    }
    // Stored as center and half size: 1 to 5 becomes 3 and 2.
    return {FromBullet((lo + hi) * btScalar(0.5)), FromBullet((hi - lo) * btScalar(0.5))};
}

Rigidbody* Collider::AttachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

void Collider::OnEnable() { SetInPhysics(inPhysics_, true, GetObject()); }

void Collider::OnDisable() { SetInPhysics(inPhysics_, false, GetObject()); }

void Collider::ShapeChanged() {
    if (inPhysics_) RefreshInCurrentWorld(GetObject());
}

}  // namespace engine
