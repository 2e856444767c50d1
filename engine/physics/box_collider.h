#pragma once

#include "engine/physics/collider.h"

namespace engine {

// An axis-aligned box in the object's local space.
class BoxCollider : public Collider {
public:
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

private:
    std::shared_ptr<const ColliderShape> BuildShape(Vec3 worldScale, bool dynamicBody) const override;
    Vec3 center_;
    Vec3 size_ = Vec3::One();
};

}  // namespace engine
