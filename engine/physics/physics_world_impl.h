#pragma once

// Internal: the Bullet world and the bodies of the scene's objects.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_filter.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/scene_object.h"

namespace engine {

class PhysicsWorldImpl {
public:
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();
    PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
    PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;

    // Brings the object's body in line with its live Rigidbody and Collider
    // (creates, rebuilds or removes it). Called whenever they change.
    void Refresh(SceneObject& object);

    // Builds the bodies that changed since the last step or query.
    void BuildPending();
    void Step(float step);
    void DeliverTriggerExits() { triggers_.DeliverExits(*this); }
    void SyncTransforms();

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask);
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask);

    // The layer matrix changed: pairs must be found again.
    void RefilterAll();
    // Wakes every dynamic body whose box comes within reach of this world box.
    void WakeAround(const btVector3& aabbMin, const btVector3& aabbMax, const btCollisionObject* except);
    void WakeAround(const PhysicsBody& body);

    btDiscreteDynamicsWorld& World() { return world_; }
    const std::vector<std::unique_ptr<PhysicsBody>>& Bodies() const { return bodies_; }
    PhysicsBody* FindBody(std::uint64_t id) const;
    int AwakeBodyCount();
    // Built bodies whose collider is a trigger.
    int TriggerBodyCount() const { return triggerBodies_; }

private:
    // The first Rigidbody or Collider of the object between OnEnable and OnDisable.
    template <class T>
    static T* FirstInPhysics(const SceneObject& object) {
        for (T* c : object.GetComponents<T>())
            if (c->inPhysics_) return c;
        return nullptr;
    }
    PhysicsBody& CreateBody(SceneObject& object);
    void RemoveBody(PhysicsBody& body);
    void Attach(PhysicsBody& body, Rigidbody* rigidbody, Collider* collider);
    void Build(PhysicsBody& body);
    void Unbuild(PhysicsBody& body);
    void Readd(PhysicsBody& body);
    void Rebuild(PhysicsBody& body);
    bool Rescale(PhysicsBody& body, Vec3 scale);
    void SetSweep(PhysicsBody& body);
    void SyncIn(PhysicsBody& body);
    void SyncOut(PhysicsBody& body);
    void Teleport(PhysicsBody& body, Vec3 position, Quat rotation);
    static void RememberPose(PhysicsBody& body);
    std::vector<RaycastHit> CastRay(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool closestOnly);
    float RayLength(const Ray& ray, float maxDistance);

    LayerFilter filter_;  // before the broadphase, which points at it
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    TriggerTracker triggers_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // in the order they joined
    std::unordered_map<const SceneObject*, PhysicsBody*> bodyOf_;  // lookups only, never iterated
    std::uint64_t nextId_ = 1;
    bool pending_ = false;  // some body waits to be built
    int triggerBodies_ = 0;
};

// Brings the object's body up to date in the current world, if there is one.
void RefreshInCurrentWorld(SceneObject& object);
// A component joins or leaves the physics of its object.
inline void SetInPhysics(bool& inPhysics, bool in, SceneObject& object) {
    inPhysics = in;
    RefreshInCurrentWorld(object);
}
// Builds whatever waits to be built, so a body's Bullet state can be read.
void BuildPendingInCurrentWorld();

}  // namespace engine
