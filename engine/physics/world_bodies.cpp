// Bodies joining, changing and leaving the world.

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_tuning.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time_state.h"

namespace engine {

namespace {

// Drag d removes v·d·step each step (v ← v / (1 + d·step)); Bullet's damping
// works as v ← v·(1 − b)^step.
btScalar BulletDamping(float drag) {
    const double step = TimeState::kFixedStep;
    // Solving (1 − b)^step = 1 / (1 + d·step) for b gives this. With a step of 0.02 and a drag of
    // 1, b = 1 − 1.02^−50 ≈ 0.63, and 0.37^0.02 ≈ 0.98 = 1 / 1.02. A small negative drag comes out
    // below 0 and is clamped to no damping.
    double b = 1 - std::pow(1 + static_cast<double>(drag) * step, -1 / step);
    return static_cast<btScalar>(std::clamp(b, 0.0, 1.0));
}

// Bullet multiplies motion by these factors, so 0 locks an axis: a constraint on Y alone gives (1,
// 0, 1).
btVector3 FreeAxes(int constraints, int xBit, int yBit, int zBit) {
    return btVector3(constraints & xBit ? 0 : 1, constraints & yBit ? 0 : 1, constraints & zBit ? 0 : 1);
}

// One empty shape shared by all bodies without a collider, so that a built body has a shape and an
// offset to read in either case.
const std::shared_ptr<const ColliderShape>& NoShape() {
    static const std::shared_ptr<const ColliderShape> none = [] {
        auto s = std::make_shared<ColliderShape>();
        s->shape = std::make_unique<btEmptyShape>();
        return s;
    }();
    return none;
}

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl() {
    world_.setGravity(btVector3(0, btScalar(-9.81), 0));
    // Sleeping and static bodies keep their boxes; whatever moves them updates them.
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = world_.getSolverInfo();
    solver.m_numIterations = tuning::kSolverIterations;
    // Split impulses leave a body that landed deep in the floor stuck there,
    // rocking on two fresh contacts step after step; plain Baumgarte
    // correction lifts it out.
    solver.m_splitImpulse = false;
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // This is a Bullet global, not a setting of world_, so it holds for every Bullet world in the
    // process.
    gDeactivationTime = tuning::kSleepTime;
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (auto& body : bodies_) {
        if (body->bt) world_.removeRigidBody(body->bt.get());
        // Clears the back pointers in the components, which would otherwise dangle if they outlive
        // the world.
        Attach(*body, nullptr, nullptr);
    }
}

void PhysicsWorldImpl::Refresh(SceneObject& object) {
    Rigidbody* rigidbody = FirstInPhysics<Rigidbody>(object);
    Collider* collider = FirstInPhysics<Collider>(object);
    auto it = bodyOf_.find(&object);
    PhysicsBody* body = it == bodyOf_.end() ? nullptr : it->second;
    if (!rigidbody && !collider) {
        if (body) RemoveBody(*body);
        return;
    }
    if (!body) body = &CreateBody(object);
    // Must come before Attach: it saves the motion into the Rigidbody the body was built with,
    // which Attach may replace.
    Unbuild(*body);
    Attach(*body, rigidbody, collider);
    // Built at the next step or query: an object assembled over several
    // calls (collider, then convex, then a body) is built once.
    pending_ = true;
}

void PhysicsWorldImpl::BuildPending() {
    if (!pending_) return;
    pending_ = false;
    for (auto& body : bodies_)
        if (!body->bt) Build(*body);
}

// Keeps the links two-way: a component that is replaced loses its pointer to the body, and the new
// one gains it. Null for both detaches the body altogether.
void PhysicsWorldImpl::Attach(PhysicsBody& body, Rigidbody* rigidbody, Collider* collider) {
    if (body.rigidbody && body.rigidbody != rigidbody) body.rigidbody->body_ = nullptr;
    if (body.collider && body.collider != collider) body.collider->body_ = nullptr;
    body.rigidbody = rigidbody;
    body.collider = collider;
    if (rigidbody) rigidbody->body_ = &body;
    if (collider) collider->body_ = &body;
}

PhysicsBody& PhysicsWorldImpl::CreateBody(SceneObject& object) {
    auto body = std::make_unique<PhysicsBody>();
    body->id = nextId_++;
    body->object = &object;
    bodyOf_[&object] = body.get();
    // Ids only grow and new bodies go to the end, so bodies_ stays sorted by id, which the binary
    // search in FindBody relies on. The vector holds owning pointers, so a body's address stays
    // valid when it grows.
    bodies_.push_back(std::move(body));
    return *bodies_.back();
}

void PhysicsWorldImpl::RemoveBody(PhysicsBody& body) {
    Unbuild(body);
    Attach(body, nullptr, nullptr);
    bodyOf_.erase(body.object);
    // Destroys the body, so the reference is dead from here on; the map entry had to go first
    // because its key is read from the body.
    std::erase_if(bodies_, [&](const auto& b) { return b.get() == &body; });
}

PhysicsBody* PhysicsWorldImpl::FindBody(std::uint64_t id) const {
    auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id, [](const auto& b, std::uint64_t v) { return b->id < v; });
    return it != bodies_.end() && (*it)->id == id ? it->get() : nullptr;
}

void PhysicsWorldImpl::Build(PhysicsBody& body) {
    Rigidbody* rigidbody = body.rigidbody;
    Collider* collider = body.collider;
    body.dynamic = rigidbody && !rigidbody->isKinematic_;
    body.trigger = collider && collider->isTrigger_;
    // TriggerTracker skips its work when this count is zero; Unbuild takes the body off again.
    if (body.trigger) ++triggerBodies_;
    body.layer = body.object->Layer();
    Transform& transform = body.object->GetTransform();
    body.scale = transform.LossyScale();
    body.shape = collider ? collider->BuildShape(body.scale, body.dynamic) : NoShape();
    // Kept beside the current shape and scale as the reference that Rescale works from, so
    // repeated scaling starts from the built hull and not from the last result.
    body.builtShape = body.shape;
    body.builtScale = body.scale;

    // A body with no mass would be static to Bullet.
    const btScalar mass = body.dynamic ? std::max(rigidbody->mass_, 1e-4f) : 0;
    btVector3 inertia(0, 0, 0);
    if (body.dynamic) {
        if (collider)
            body.shape->shape->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (mass * btScalar(0.1));  // touches nothing: any turning inertia will do
    }
    // No motion state: SyncIn and SyncOut carry poses between the transform and Bullet.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape->shape.get(), inertia);
    info.m_friction = tuning::kFriction;
    info.m_restitution = tuning::kRestitution;
    info.m_linearSleepingThreshold = tuning::kSleepLinear;
    info.m_angularSleepingThreshold = tuning::kSleepAngular;
    if (rigidbody) {
        info.m_linearDamping = BulletDamping(rigidbody->drag_);
        info.m_angularDamping = BulletDamping(rigidbody->angularDrag_);
    }
    const Quat rotation = transform.Rotation();
    // Bullet's origin is the object's position plus the shape's rotated offset: an unrotated
    // object at (5, 0, 0) with offset (0, 1, 0) starts at (5, 1, 0). SyncOut subtracts the same
    // offset.
    info.m_startWorldTransform =
        btTransform(ToBullet(rotation), ToBullet(transform.Position() + rotation * FromBullet(body.shape->offset)));
    body.bt = std::make_unique<btRigidBody>(info);
    btRigidBody& bt = *body.bt;
    bt.setUserPointer(&body);

    // Starts from the flags Bullet has set itself, since a body of zero mass is already marked
    // static.
    int flags = bt.getCollisionFlags();
    if (body.trigger || !collider) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (rigidbody && rigidbody->isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bt.setCollisionFlags(flags);
    // A kinematic body that fell asleep would no longer get a velocity from its movement, and so
    // would not push others.
    if (rigidbody && rigidbody->isKinematic_) bt.setActivationState(DISABLE_DEACTIVATION);

    if (body.dynamic) {
        const int c = rigidbody->constraints_;
        using namespace RigidbodyConstraints;
        bt.setLinearFactor(FreeAxes(c, kFreezePositionX, kFreezePositionY, kFreezePositionZ));
        bt.setAngularFactor(FreeAxes(c, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
        if (!rigidbody->useGravity_) {
            // Has to be set before addRigidBody, which otherwise gives the body the world's
            // gravity.
            bt.setFlags(bt.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            bt.setGravity(btVector3(0, 0, 0));
        }
        SetSweep(body);
        bt.setLinearVelocity(ToBullet(rigidbody->Constrained(rigidbody->velocity_)));
        bt.setAngularVelocity(ToBullet(rigidbody->angularVelocity_));
    }
    world_.addRigidBody(&bt);
    // Records the pose just used, so the next SyncIn does not take it for a move and teleport the
    // body.
    RememberPose(body);
    WakeAround(body);
}

void PhysicsWorldImpl::SetSweep(PhysicsBody& body) {
    if (body.rigidbody->collisionDetection_ != CollisionDetectionMode::Continuous || body.shape->innerRadius <= 0) return;
    // Sweep only when a step moves the body further than its inner radius:
    // slower bodies cannot pass through anything.
    body.bt->setCcdMotionThreshold(body.shape->innerRadius);
    body.bt->setCcdSweptSphereRadius(body.shape->innerRadius * btScalar(0.8));
}

void PhysicsWorldImpl::Unbuild(PhysicsBody& body) {
    if (!body.bt) return;
    // Done while the Bullet body still exists, as its shape and pose give the box to search.
    // Sleeping bodies that rested on it would otherwise hang in place.
    WakeAround(body);
    // The motion survives a rebuild (a new shape, a setting changed).
    if (body.rigidbody && body.dynamic) {
        body.rigidbody->velocity_ = FromBullet(body.bt->getLinearVelocity());
        body.rigidbody->angularVelocity_ = FromBullet(body.bt->getAngularVelocity());
    }
    world_.removeRigidBody(body.bt.get());
    // Goes by the flag stored at build time, not the collider's present setting, which may have
    // changed since; this keeps the count balanced.
    if (body.trigger) --triggerBodies_;
    // The Bullet body goes before the shapes, because it points at the shape without owning it.
    body.bt.reset();
    body.shape.reset();
    body.builtShape.reset();
}

void PhysicsWorldImpl::Readd(PhysicsBody& body) {
    // A fresh broadphase entry: the filter judges its pairs again.
    world_.removeRigidBody(body.bt.get());
    world_.addRigidBody(body.bt.get());
    if (body.dynamic) body.bt->activate(true);
    WakeAround(body);
}

void PhysicsWorldImpl::RefilterAll() {
    // Bodies not built yet are skipped; they meet the filter when Build adds them.
    for (auto& body : bodies_)
        if (body->bt) Readd(*body);
}

void PhysicsWorldImpl::WakeAround(const PhysicsBody& body) {
    btVector3 lo, hi;
    // Computed from the current pose and shape, so the box is right even where the broadphase
    // still holds an older one. The body must be built.
    body.bt->getCollisionShape()->getAabb(body.bt->getWorldTransform(), lo, hi);
    WakeAround(lo, hi, body.bt.get());
}

void PhysicsWorldImpl::WakeAround(const btVector3& aabbMin, const btVector3& aabbMax, const btCollisionObject* except) {
    struct Waker : btBroadphaseAabbCallback {
        const btCollisionObject* except;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (object != except && !object->isStaticOrKinematicObject()) object->activate();
            return true;
        }
    } waker;
    waker.except = except;
    // Widens the box so that neighbours resting against it with a small gap are woken too.
    const btVector3 reach(tuning::kWakeReach, tuning::kWakeReach, tuning::kWakeReach);
    broadphase_.aabbTest(aabbMin - reach, aabbMax + reach, waker);
}

int PhysicsWorldImpl::AwakeBodyCount() {
    // Every body needs its Bullet body before the count reads it. Kinematic bodies are left out,
    // since they never sleep and would always count.
    BuildPending();
    return static_cast<int>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return b->dynamic && b->bt->isActive(); }));
}

}  // namespace engine
