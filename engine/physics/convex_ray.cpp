#include "engine/physics/convex_ray.h"

namespace engine {

std::optional<PlaneHit> RayEnterPlanes(const std::vector<btVector4>& planes, const btVector3& origin,
                                       const btVector3& direction, btScalar maxDistance) {
    // Clip the ray to each half-space in turn; it hits where it enters the last one.
    btScalar enter = 0, leave = maxDistance;
    const btVector4* entering = nullptr;
    for (const btVector4& plane : planes) {
        const btVector3 normal(plane.x(), plane.y(), plane.z());
        const btScalar outside = normal.dot(origin) + plane.w();  // > 0: the origin is outside this plane
        const btScalar along = normal.dot(direction);
        if (along == 0) {
            if (outside > 0) return std::nullopt;
            continue;
        }
        const btScalar t = -outside / along;
        if (along < 0) {
            if (t > enter) {
                enter = t;
                entering = &plane;
            }
        } else if (t < leave) {
            leave = t;
        }
        if (enter > leave) return std::nullopt;
    }
    if (!entering) return std::nullopt;  // starts inside
    return PlaneHit{enter, btVector3(entering->x(), entering->y(), entering->z())};
}

}  // namespace engine
