#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

struct PhysicsBody;

enum class ForceMode {
    Force,           // mass × acceleration, over the step
    Acceleration,    // ignores the mass, over the step
    Impulse,         // mass × velocity change, at once
    VelocityChange,  // ignores the mass, at once
};

enum class CollisionDetectionMode {
    Discrete,
    Continuous,  // fast bodies are swept so they cannot pass through thin colliders
};

// Bits of Rigidbody::Constraints(), on world axes.
namespace RigidbodyConstraints {
inline constexpr int kNone = 0;
inline constexpr int kFreezePositionX = 2;
inline constexpr int kFreezePositionY = 4;
inline constexpr int kFreezePositionZ = 8;
inline constexpr int kFreezeRotationX = 16;
inline constexpr int kFreezeRotationY = 32;
inline constexpr int kFreezeRotationZ = 64;
inline constexpr int kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ;
inline constexpr int kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ;
inline constexpr int kFreezeAll = kFreezePosition | kFreezeRotation;
}  // namespace RigidbodyConstraints

// Puts the object under physics: it falls, collides and is pushed, and its
// transform follows the simulation. Its shape is the Collider on the same
// object (none: it still falls, touching nothing).
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    // A copy keeps the settings, never the physics state or the motion.
    Rigidbody(const Rigidbody& other);

    float Mass() const { return mass_; }
    void SetMass(float mass) { Change(mass_, mass); }
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second, world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic) { Change(isKinematic_, kinematic); }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { Change(useGravity_, useGravity); }
    // Velocity loss per second: v ← v / (1 + drag × step) each step.
    float Drag() const { return drag_; }
    void SetDrag(float drag) { Change(drag_, drag); }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag) { Change(angularDrag_, angularDrag); }
    // RigidbodyConstraints bits.
    int Constraints() const { return constraints_; }
    void SetConstraints(int constraints) { Change(constraints_, constraints); }
    CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { Change(collisionDetection_, mode); }

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorldImpl;
    // Sets a setting; the body is rebuilt when it changed.
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        SettingsChanged();
    }
    void SettingsChanged();
    Vec3 Constrained(Vec3 linear) const;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    int constraints_ = RigidbodyConstraints::kNone;
    CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    // Motion while no Bullet body holds it (before the first step, across rebuilds).
    Vec3 velocity_;
    Vec3 angularVelocity_;
    bool inPhysics_ = false;  // between OnEnable and OnDisable
    PhysicsBody* body_ = nullptr;  // owned by the world
};

}  // namespace engine
