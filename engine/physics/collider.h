#pragma once

#include <memory>

#include "engine/math/vec.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
struct ColliderShape;
struct PhysicsBody;

// A collision shape on a scene object. With a Rigidbody on the same object it
// is that body's shape; alone it is a static collider that follows its
// transform. Switching the component off takes it out of the world.
class Collider : public Component {
public:
    Collider() = default;
    // A copy keeps the settings, never the physics state.
    Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // World-space box around the shape; empty, at the object, while out of the world.
    Bounds GetBounds() const;
    // The Rigidbody this collider shapes, if any.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A setting that changes the shape changed: rebuild it.
    void ShapeChanged();

private:
    friend class PhysicsWorldImpl;
    // The shape at this world scale. dynamicBody: the shape moves under
    // physics (a concave mesh must then fall back to its hull).
    virtual std::shared_ptr<const ColliderShape> BuildShape(Vec3 worldScale, bool dynamicBody) const = 0;

    bool isTrigger_ = false;
    bool inPhysics_ = false;  // between OnEnable and OnDisable
    PhysicsBody* body_ = nullptr;  // owned by the world
};

}  // namespace engine
