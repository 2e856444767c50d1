/*
 * Decides which pairs of bodies Bullet's broadphase keeps, using one bit matrix of 32 rows that
 * belongs to the process and not to a world. Changing the matrix does not touch pairs already
 * found, so a caller has to filter them again afterwards, as Physics::IgnoreLayerCollision does.
 */
#include "engine/physics/layer_filter.h"

#include <array>
#include <cstdint>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_body.h"

namespace engine {

namespace {
// Bit b of row a: layers a and b collide.
std::array<std::uint32_t, PhysicsLayer::kCount> g_collides = [] {
    std::array<std::uint32_t, PhysicsLayer::kCount> rows{};
    rows.fill(LayerMask::kAllLayers);
    return rows;
}();

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsLayer::kCount; }
}  // namespace

bool LayersCollide(int a, int b) {
    // A layer outside 0 to 31 has no row, so it counts as colliding with everything.
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (g_collides[static_cast<std::size_t>(a)] >> b) & 1u;
}

// Writes both rows to keep the matrix symmetric, because LayersCollide reads row a alone.
void SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto set = [collide](std::uint32_t& row, int bit) {
        if (collide)
            row |= 1u << bit;
        else
            row &= ~(1u << bit);
    };
    set(g_collides[static_cast<std::size_t>(a)], b);
    set(g_collides[static_cast<std::size_t>(b)], a);
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const PhysicsBody* a = BodyOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const PhysicsBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b || !a->Collides() || !b->Collides()) return false;
    if (!LayersCollide(a->layer, b->layer)) return false;
    if (a->dynamic || b->dynamic) return true;
    // Neither body is dynamic here, so a trigger counts only if a Rigidbody is on at least one
    // side.
    return (a->trigger || b->trigger) && (a->rigidbody || b->rigidbody);
}

}  // namespace engine
