#pragma once

// Internal: a Bullet shape ready to put on a body, shared by every body whose
// collider and world scale are alike.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

struct ColliderShape {
    std::unique_ptr<btCollisionShape> shape;
    // Whatever the shape points into (triangle data, a shared hierarchy).
    std::shared_ptr<const void> keepAlive;
    // Where the shape's origin sits in the object's (scaled) local frame: the
    // body turns about it.
    btVector3 offset{0, 0, 0};
    // The surface as planes (outward normal, offset) in the shape's frame, for
    // exact ray casts; empty for triangle meshes.
    std::vector<btVector4> planes;
    // Radius of a sphere well inside the shape, for sweeping fast bodies.
    float innerRadius = 0;
    // A triangle mesh: only ever static or kinematic.
    bool concave = false;
};

}  // namespace engine
