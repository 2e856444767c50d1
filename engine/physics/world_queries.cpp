// Ray casts and sphere overlaps.

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/convex_ray.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Bit n of the mask stands for layer n: mask 5 accepts layers 0 and 2 but not 1. A layer outside 0
// to 31 matches no mask, and the range check keeps the shift defined.
bool InMask(const btBroadphaseProxy* proxy, std::uint32_t layerMask) {
    const PhysicsBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!body || !body->Collides()) return false;
    // The object's layer as it is now: game code may have just changed it.
    const int layer = body->object->Layer();
    return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
}

struct RayHitRecord {
    const PhysicsBody* body;
    btScalar distance;
    btVector3 normal;
};

// Finds the rays' hits body by body as the broadphase walks the ray: convex
// shapes through their planes (exact and cheap), triangle meshes through Bullet.
struct RayWalker : btBroadphaseRayCallback {
    // Fills the base class fields that Bullet's tree walk reads to test the ray against boxes.
    // `direction` must have unit length, so that `m_lambda_max` and the hit distances are world
    // distances.
    RayWalker(const btVector3& origin, const btVector3& direction, btScalar length, std::uint32_t mask, bool closestOnly)
        : from(origin), dir(direction), layerMask(mask), closest(closestOnly) {
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge finite inverse; an infinite one could turn into NaN
            // when multiplied by 0 in the box test.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!InMask(proxy, layerMask)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        std::optional<PlaneHit> hit = Test(*object);
        if (!hit) return true;
        hits.push_back({BodyOf(object), hit->distance, hit->normal});
        // The walk doesn't visit bodies in order of distance, so several hits can still pile up. A
        // hit at 8 followed by one at 5 leaves both in `hits`, and CastRay picks the nearer after
        // sorting.
        if (closest) m_lambda_max = hit->distance;  // nothing further can win
        return true;
    }

    std::optional<PlaneHit> Test(const btCollisionObject& object) const {
        const btTransform& pose = object.getWorldTransform();
        const std::vector<btVector4>& planes = BodyOf(&object)->shape->planes;
        if (!planes.empty()) {
            // The planes are in the shape's own space, so the ray is moved there instead: the
            // origin by the whole pose, the direction by the rotation only. A pose has no scale,
            // so the distance found needs no conversion; only the normal is turned back.
            btTransform toLocal = pose.inverse();
            std::optional<PlaneHit> hit = RayEnterPlanes(planes, toLocal(from), toLocal.getBasis() * dir, m_lambda_max);
            if (hit) hit->normal = pose.getBasis() * hit->normal;
            return hit;
        }
        btCollisionWorld::ClosestRayResultCallback result(from, from + dir * m_lambda_max);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), from + dir * m_lambda_max),
                                        const_cast<btCollisionObject*>(&object), object.getCollisionShape(), pose,
                                        result);
        if (!result.hasHit()) return std::nullopt;
        // The fraction is relative to the length tested: 0.25 of a 20 unit ray is a distance of 5.
        return PlaneHit{result.m_closestHitFraction * m_lambda_max, result.m_hitNormalWorld};
    }

    btVector3 from, dir;
    std::uint32_t layerMask;
    bool closest;
    std::vector<RayHitRecord> hits;
};

RaycastHit ToHit(const RayHitRecord& record, const Ray& ray) {
    float distance = static_cast<float>(record.distance);
    return {record.body->collider, ray.PointAt(distance), FromBullet(record.normal.normalized()), distance};
}

}  // namespace

// Turns an infinite distance into a finite one; a finite one passes unchanged.
float PhysicsWorldImpl::RayLength(const Ray& ray, float maxDistance) {
    if (std::isfinite(maxDistance)) return maxDistance;
    // Unlimited: just far enough to leave everything in the world behind, so
    // the hit fraction keeps its precision.
    btVector3 lo, hi;
    broadphase_.getBroadphaseAabb(lo, hi);
    btVector3 center = (lo + hi) * btScalar(0.5);
    // Distance to the centre plus the whole diagonal overshoots the far side. For a world from x =
    // 0 to 10 and an origin at x = −20 this gives 25 + 10 + 1 = 36, while the far end is 30 away.
    return static_cast<float>((ToBullet(ray.origin) - center).length() + (hi - lo).length()) + 1.0f;
}

std::vector<RaycastHit> PhysicsWorldImpl::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return CastRay(ray, maxDistance, layerMask, false);
}

std::optional<RaycastHit> PhysicsWorldImpl::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits = CastRay(ray, maxDistance, layerMask, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// Shared by both ray casts. Returns hits nearest first, at most one with `closestOnly`, and
// nothing for an empty world, a zero direction or a distance that isn't positive.
std::vector<RaycastHit> PhysicsWorldImpl::CastRay(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                   bool closestOnly) {
    BuildPending();
    Ray unit{ray.origin, ray.direction.Normalized()};
    // Written as a negated comparison so that NaN is turned away too; infinity passes and is
    // handled by RayLength.
    if (bodies_.empty() || unit.direction == Vec3{} || !(maxDistance > 0)) return {};
    const float length = RayLength(unit, maxDistance);
    const btVector3 from = ToBullet(unit.origin);
    RayWalker walker(from, ToBullet(unit.direction), length, layerMask, closestOnly);
    broadphase_.rayTest(from, ToBullet(unit.PointAt(length)), walker);
    std::sort(walker.hits.begin(), walker.hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        // Equal distances are settled by body id, so the result doesn't depend on the order of the
        // walk.
        return a.distance != b.distance ? a.distance < b.distance : a.body->id < b.body->id;
    });
    if (closestOnly && walker.hits.size() > 1) walker.hits.resize(1);
    std::vector<RaycastHit> out;
    out.reserve(walker.hits.size());
    for (const RayHitRecord& record : walker.hits) out.push_back(ToHit(record, unit));
    return out;
}

std::vector<Collider*> PhysicsWorldImpl::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask) {
    // Rejects negative radii and NaN; 0 is allowed and probes a single point.
    if (!(radius >= 0)) return {};
    BuildPending();
    btSphereShape sphere(radius);
    // The probe is never added to the world: contactTest runs it against the bodies there, and it
    // ends with this call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));

    struct Collector : btCollisionWorld::ContactResultCallback {
        explicit Collector(std::uint32_t mask) : layerMask(mask) {}
        // Bullet asks this before the detailed shape test, so bodies outside the mask cost little.
        bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, layerMask); }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet also reports near misses, up to its contact threshold.
            if (point.getDistance() > 0) return 0;
            const PhysicsBody* body = BodyOf(a->getCollisionObject());
            if (!body) body = BodyOf(b->getCollisionObject());  // the probe has no body
            // Bullet calls this per contact point, and a body may have several; each body is kept
            // once.
            if (std::find(found.begin(), found.end(), body) == found.end()) found.push_back(body);
            return 0;
        }
        std::uint32_t layerMask;
        std::vector<const PhysicsBody*> found;
    } collector(layerMask);
    world_.contactTest(&probe, collector);

    // Ordered by id, so the same overlaps come back in the same order.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const PhysicsBody* a, const PhysicsBody* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    out.reserve(collector.found.size());
    for (const PhysicsBody* body : collector.found) out.push_back(body->collider);
    return out;
}

}  // namespace engine
