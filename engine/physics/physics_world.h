#pragma once

#include <memory>

#include "engine/loop/engine.h"
#include "engine/loop/engine_system.h"
#include "engine/math/vec.h"

namespace engine {

class PhysicsWorldImpl;

// The simulation behind every Rigidbody and Collider. The engine steps it at
// the fixed step; each PhysicsStep is exactly one simulation step. While it
// lives it is the current world: components join it and Physics queries ask it.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Null when there is none.
    static PhysicsWorld* Current();

    void PhysicsStep(float step) override;
    // Delivers OnTriggerExit for colliders that left a trigger during the step.
    void AfterPhysicsStep() override;

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    int BodyCount() const;
    // Dynamic bodies that are not asleep.
    int AwakeBodyCount() const;

    PhysicsWorldImpl& Impl() { return *impl_; }

private:
    Engine& engine_;
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

// How many convex hull shapes this process has made: each one hulls a mesh's
// points again, a cost a scale animation must not pay every frame.
int HullShapesMade();

}  // namespace engine
