// One simulation step: transforms in, step, poses out.

#include "engine/physics/bullet_convert.h"
#include "engine/physics/hull_builder.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/scene/scene_object.h"

namespace engine {

void PhysicsWorldImpl::Step(float step) {
    SyncTransforms();
    // The engine owns the fixed step: exactly one Bullet step per call.
    world_.stepSimulation(step, 0);
    for (auto& body : bodies_)
        if (body->dynamic && body->bt->isActive()) SyncOut(*body);
}

void PhysicsWorldImpl::SyncTransforms() {
    BuildPending();
    for (auto& body : bodies_) SyncIn(*body);
}

void PhysicsWorldImpl::SyncIn(PhysicsBody& body) {
    const SceneObject& object = *body.object;
    if (object.Layer() != body.layer) {
        body.layer = object.Layer();
        Readd(body);
    }
    const Transform& transform = object.GetTransform();
    // Most bodies lie still and nothing touched them: no pose to read.
    const std::uint64_t stamp = transform.WorldStamp();
    if (stamp == body.stamp) return;
    body.stamp = stamp;
    const Vec3 scale = transform.LossyScale();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    if (scale != body.scale) {
        if (!Rescale(body, scale)) Rebuild(body);  // either takes the new pose as well
        return;
    }
    if (position != body.position || rotation != body.rotation) Teleport(body, position, rotation);
}

void PhysicsWorldImpl::Rebuild(PhysicsBody& body) {
    Unbuild(body);
    Build(body);
}

bool PhysicsWorldImpl::Rescale(PhysicsBody& body, Vec3 scale) {
    // A scale animation passes through a new scale every frame: the body
    // keeps its hull, scaled, rather than hulling its mesh again each time.
    const Vec3 built = body.builtScale;
    if (!(built.x > 0 && built.y > 0 && built.z > 0 && scale.x > 0 && scale.y > 0 && scale.z > 0)) return false;
    std::shared_ptr<const ColliderShape> shape = body.builtShape;
    if (scale != built) {
        shape = RescaledHullShape(*body.builtShape, {scale.x / built.x, scale.y / built.y, scale.z / built.z});
        if (!shape) return false;
    }
    btRigidBody& bt = *body.bt;
    WakeAround(body);  // what touched it at the old size
    body.shape = std::move(shape);
    body.scale = scale;
    bt.setCollisionShape(body.shape->shape.get());
    if (body.dynamic) {
        btVector3 inertia(0, 0, 0);
        body.shape->shape->calculateLocalInertia(bt.getMass(), inertia);
        bt.setMassProps(bt.getMass(), inertia);
        bt.updateInertiaTensor();
        SetSweep(body);
    }
    const Transform& transform = body.object->GetTransform();
    Teleport(body, transform.Position(), transform.Rotation());  // the shape's offset scaled too
    return true;
}

void PhysicsWorldImpl::Teleport(PhysicsBody& body, Vec3 position, Quat rotation) {
    btRigidBody& bt = *body.bt;
    WakeAround(body);
    btTransform pose(ToBullet(rotation), ToBullet(position + rotation * FromBullet(body.shape->offset)));
    bt.setWorldTransform(pose);
    // A kinematic body keeps its previous pose there, so the step gives it
    // the velocity that pushes others along.
    if (!bt.isKinematicObject()) bt.setInterpolationWorldTransform(pose);
    if (body.dynamic) bt.activate(true);
    world_.updateSingleAabb(&bt);
    body.position = position;
    body.rotation = rotation;
    WakeAround(body);
}

void PhysicsWorldImpl::SyncOut(PhysicsBody& body) {
    const btTransform& pose = body.bt->getWorldTransform();
    Quat rotation = FromBullet(pose.getRotation());
    Transform& transform = body.object->GetTransform();
    transform.SetPosition(FromBullet(pose.getOrigin()) - rotation * FromBullet(body.shape->offset));
    transform.SetRotation(rotation);
    RememberPose(body);
}

void PhysicsWorldImpl::RememberPose(PhysicsBody& body) {
    const Transform& transform = body.object->GetTransform();
    body.position = transform.Position();
    body.rotation = transform.Rotation();
    body.stamp = transform.WorldStamp();
}

}  // namespace engine
