#pragma once

// Internal: the world's record of one scene object under physics.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct PhysicsBody {
    std::uint64_t id = 0;  // in the order objects joined the world
    SceneObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;  // null: a static collider
    Collider* collider = nullptr;    // null: a body without a shape
    std::shared_ptr<const ColliderShape> shape;
    std::unique_ptr<btRigidBody> bt;
    // The transform as the world last saw or wrote it: anything else means
    // game code moved the object.
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    std::uint64_t stamp = 0;  // the transform's world stamp then: equal means untouched since
    // The shape as built at builtScale; a scale change since derives a
    // scaled copy from it (shape) instead of building anew.
    std::shared_ptr<const ColliderShape> builtShape;
    Vec3 builtScale;
    int layer = 0;
    bool dynamic = false;  // moved by the simulation
    bool trigger = false;

    bool Collides() const { return collider != nullptr; }
};

inline PhysicsBody* BodyOf(const btCollisionObject* object) {
    return static_cast<PhysicsBody*>(object->getUserPointer());
}

}  // namespace engine
