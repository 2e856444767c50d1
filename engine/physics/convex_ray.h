#pragma once

// Internal: exact ray against a convex surface given as planes.

#include <btBulletDynamicsCommon.h>

#include <optional>
#include <vector>

namespace engine {

struct PlaneHit {
    btScalar distance;
    btVector3 normal;
};

// Where a ray (unit direction) from outside enters the solid bounded by the
// planes, within maxDistance. A ray starting inside hits nothing.
std::optional<PlaneHit> RayEnterPlanes(const std::vector<btVector4>& planes, const btVector3& origin,
                                       const btVector3& direction, btScalar maxDistance);

}  // namespace engine
