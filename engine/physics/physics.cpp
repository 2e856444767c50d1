/*
 * Forwards static queries and settings to the current world. Without a world, queries return
 * nothing and SyncTransforms has no effect, while the layer matrix can still be read and set
 * because it lives outside the world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/layer_filter.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->Impl().Raycast(ray, maxDistance, layerMask) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->Impl().RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->Impl().OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Impl().SyncTransforms();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The matrix stores "collides", the opposite of ignore, so this returns early when nothing
    // would change and spares the refilter. Otherwise the matrix is written first, because the
    // pairs are then found again from it.
    if (LayersCollide(a, b) == !ignore) return;
    SetLayersCollide(a, b, !ignore);
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Impl().RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return !LayersCollide(a, b); }

}  // namespace engine
