// One simulation step: transforms in, step, poses out.

#include "engine/physics/bullet_convert.h"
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
    if (transform.LossyScale() != body.scale) {
        Rebuild(body);  // takes the new pose as well
        return;
    }
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    if (position != body.position || rotation != body.rotation) Teleport(body, position, rotation);
}

void PhysicsWorldImpl::Rebuild(PhysicsBody& body) {
    Unbuild(body);
    Build(body);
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
}

}  // namespace engine
