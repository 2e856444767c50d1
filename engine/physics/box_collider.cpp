/*
 * Holds a box's settings and reports each change through ShapeChanged. BuildShape ignores the
 * dynamic flag because a box serves moving and static bodies alike.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/hull_builder.h"

namespace engine {

void BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

std::shared_ptr<const ColliderShape> BoxCollider::BuildShape(Vec3 worldScale, bool) const {
    return MakeBoxShape(center_, size_, worldScale);
}

}  // namespace engine
