/*
 * Holds a body's settings and moves its motion between the component and Bullet. While the
 * simulation moves the object, velocities are read from and written to the Bullet body; otherwise
 * velocity_ and angularVelocity_ hold them. Changed settings, enabling and disabling go through
 * the current world's Refresh.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// The Bullet body while the simulation moves this one.
btRigidBody* Simulated(PhysicsBody* body) {
    if (!body) return nullptr;
    // Build before reading dynamic and bt, as a pending change may alter both.
    BuildPendingInCurrentWorld();
    return body->dynamic ? body->bt.get() : nullptr;
}
}  // namespace

// inPhysics_ and body_ keep their defaults: the body belongs to the original's object, and the
// copy joins physics through its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      constraints_(other.constraints_),
      collisionDetection_(other.collisionDetection_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_) {}

Vec3 Rigidbody::Velocity() const {
    btRigidBody* bt = Simulated(body_);
    return bt ? FromBullet(bt->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    velocity = Constrained(velocity);
    btRigidBody* bt = Simulated(body_);
    if (!bt) {
        velocity_ = velocity;
        return;
    }
    // Setting the velocity a body already has must not wake it, or code that repeats the call
    // would keep it from sleeping.
    if (bt->getLinearVelocity() == ToBullet(velocity)) return;
    bt->setLinearVelocity(ToBullet(velocity));
    bt->activate();
}

Vec3 Rigidbody::AngularVelocity() const {
    btRigidBody* bt = Simulated(body_);
    return bt ? FromBullet(bt->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    btRigidBody* bt = Simulated(body_);
    if (!bt) {
        angularVelocity_ = angularVelocity;
        return;
    }
    // The angular factor zeroes axes whose factor is 0, doing for spin what Constrained does for
    // linear velocity.
    btVector3 w = ToBullet(angularVelocity) * bt->getAngularFactor();
    if (bt->getAngularVelocity() == w) return;
    bt->setAngularVelocity(w);
    bt->activate();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* bt = Simulated(body_);
    if (!bt) {
        // Not simulated yet: an instant change still counts, a push over a step has none to act in.
        if (mode == ForceMode::VelocityChange) velocity_ += Constrained(force);
        // An impulse is mass × velocity change, so 6 on a mass of 2 adds 3 to the velocity.
        if (mode == ForceMode::Impulse) velocity_ += Constrained(force / mass_);
        return;
    }
    switch (mode) {
        case ForceMode::Force: bt->applyCentralForce(ToBullet(force)); break;
        // Bullet divides forces by the mass, and multiplying by it first cancels that: an
        // acceleration of 5 on a mass of 2 becomes a force of 10.
        case ForceMode::Acceleration: bt->applyCentralForce(ToBullet(force) * bt->getMass()); break;
        case ForceMode::Impulse: bt->applyCentralImpulse(ToBullet(force)); break;
        case ForceMode::VelocityChange:
            // This writes the velocity directly, so frozen axes are masked here; the applyCentral
            // calls use Bullet's own linear factor.
            bt->setLinearVelocity(bt->getLinearVelocity() + ToBullet(Constrained(force)));
            break;
    }
    bt->activate();
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* bt = Simulated(body_);
    return bt && bt->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* bt = Simulated(body_)) bt->activate(true);
}

void Rigidbody::Sleep() {
    btRigidBody* bt = Simulated(body_);
    if (!bt) return;
    // Motion is cleared first, so the body does not resume its old velocity when something wakes
    // it.
    bt->setLinearVelocity(btVector3(0, 0, 0));
    bt->setAngularVelocity(btVector3(0, 0, 0));
    bt->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::OnEnable() { SetInPhysics(inPhysics_, true, GetObject()); }

void Rigidbody::OnDisable() { SetInPhysics(inPhysics_, false, GetObject()); }

void Rigidbody::SettingsChanged() {
    // Outside physics only the field changes, and the refresh in OnEnable picks it up later.
    if (inPhysics_) RefreshInCurrentWorld(GetObject());
}

Vec3 Rigidbody::Constrained(Vec3 linear) const {
    using namespace RigidbodyConstraints;
    // Axes are tested one by one: with kFreezePositionY set, (1, 2, 3) becomes (1, 0, 3).
    return {constraints_ & kFreezePositionX ? 0.0f : linear.x, constraints_ & kFreezePositionY ? 0.0f : linear.y,
            constraints_ & kFreezePositionZ ? 0.0f : linear.z};
}

}  // namespace engine
