/*
 * Finds the pairs of bodies, at least one of them a trigger, that touched at the previous call and
 * no longer do, and tells both objects. Pairs are kept as body ids, not pointers, so a body
 * destroyed in the meantime is simply not found. The new set is stored before the first hook runs.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Bullet keeps a manifold, and even contact points with a positive distance, while two shapes are
// merely close. Only a point at zero or negative distance counts as touching.
bool Touching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= 0) return true;
    return false;
}

// Tells every live component of the object that `other` left; either side may
// be destroyed by a hook on the way.
void NotifyExit(SceneObject& object, Collider& other) {
    Ref<SceneObject> self(object);
    Ref<Collider> otherRef(other);
    for (std::size_t i = 0; self && otherRef && i < self->Components().size(); ++i) {
        Component& c = *self->Components()[i];
        if (c.IsActiveAndEnabled()) c.OnTriggerExit(*otherRef);
    }
}

}  // namespace

void TriggerTracker::DeliverExits(PhysicsWorldImpl& world) {
    // No trigger, and none was touched: no contact to look through.
    if (inside_.empty() && world.TriggerBodyCount() == 0) return;
    std::vector<Pair> now;
    btDispatcher& dispatcher = *world.World().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const PhysicsBody* a = BodyOf(m.getBody0());
        const PhysicsBody* b = BodyOf(m.getBody1());
        if (!a || !b || !(a->trigger || b->trigger) || !Touching(m)) continue;
        // Lower id first, so bodies 7 and 3 give (3, 7) whichever way round the manifold holds
        // them.
        now.emplace_back(std::min(a->id, b->id), std::max(a->id, b->id));
    }
    // set_difference needs both lists sorted, and it counts duplicates: a pair listed twice before
    // and once now would be reported as having left.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair> left;
    std::set_difference(inside_.begin(), inside_.end(), now.begin(), now.end(), std::back_inserter(left));
    inside_ = std::move(now);

    for (const auto& [idA, idB] : left) {
        PhysicsBody* a = world.FindBody(idA);
        PhysicsBody* b = world.FindBody(idB);
        if (!a || !b || !a->collider || !b->collider) continue;  // gone with its collider: no event
        NotifyExit(*a->object, *b->collider);
        // The hooks just run may have removed either body, so the old pointers cannot be reused.
        a = world.FindBody(idA);
        b = world.FindBody(idB);
        if (a && b && a->collider && b->collider) NotifyExit(*b->object, *a->collider);
    }
}

}  // namespace engine
