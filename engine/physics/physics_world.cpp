/*
 * Ties one physics world to an engine and makes it reachable through g_current, which component
 * refreshes and Physics queries go through. The constructor registers the world as an engine
 * system and takes in the components already in the scene. From then on the engine drives the step
 * and the trigger exits that follow it, and the implementation does the work.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
PhysicsWorld* g_current = nullptr;

template <class T>
void CollectObjects(const Scene& scene, std::vector<SceneObject*>& objects) {
    // An object that has several such components is listed once, at its first appearance.
    for (T* component : scene.FindObjectsOfType<T>())
        if (component->Enabled() && std::find(objects.begin(), objects.end(), &component->GetObject()) == objects.end())
            objects.push_back(&component->GetObject());
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<PhysicsWorldImpl>()) {
    assert(!g_current && "one physics world at a time");
    g_current = this;
    engine.AddSystem(*this);
    // Components enabled before the world existed join it now, in scene order.
    std::vector<SceneObject*> objects;
    // Colliders are gathered first, so objects with only a Rigidbody join after them. The order
    // matters because bodies are kept, and overlap results given, in joining order.
    CollectObjects<Collider>(engine.GetScene(), objects);
    CollectObjects<Rigidbody>(engine.GetScene(), objects);
    for (SceneObject* object : objects) impl_->Refresh(*object);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine may already be gone (it was declared after us).
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.RemoveSystem(*this);
    impl_.reset();
    g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }

void RefreshInCurrentWorld(SceneObject& object) {
    if (g_current) g_current->Impl().Refresh(object);
}

void BuildPendingInCurrentWorld() {
    if (g_current) g_current->Impl().BuildPending();
}

void PhysicsWorld::PhysicsStep(float step) { impl_->Step(step); }

void PhysicsWorld::AfterPhysicsStep() { impl_->DeliverTriggerExits(); }

Vec3 PhysicsWorld::Gravity() const { return FromBullet(impl_->World().getGravity()); }

void PhysicsWorld::SetGravity(Vec3 gravity) {
    // The loop below reads body->bt, so bodies still waiting have to be built first.
    impl_->BuildPending();
    impl_->World().setGravity(ToBullet(gravity));
    // Bullet only tells awake bodies; sleeping ones must feel it too.
    for (const auto& body : impl_->Bodies())
        if (body->dynamic && !(body->bt->getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
            // Bodies flagged BT_DISABLE_WORLD_GRAVITY are passed over: they keep their own gravity
            // and are not woken.
            body->bt->setGravity(ToBullet(gravity));
            body->bt->activate(true);
        }
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(impl_->Bodies().size()); }

int PhysicsWorld::AwakeBodyCount() const { return impl_->AwakeBodyCount(); }

}  // namespace engine
