// Physics step, body creation and query costs on item-like piles.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/time/clock.h"
#include "tests/engine/physics/item_pile.h"

namespace engine {
namespace {

using namespace physics_test;
using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr std::uint32_t kSeed = 7;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// An engine with a world, the walled floor and a pile dropped into it.
struct Pile {
    explicit Pile(int count) {
        BuildArena(engine.GetScene());
        templates = ItemTemplates(engine.GetScene(), kSeed);
        items = DropItems(engine.GetScene(), templates, count, kSeed);
    }
    double Step() {
        auto start = Clock::now();
        world.PhysicsStep(kStep);
        world.AfterPhysicsStep();
        return Seconds(Clock::now() - start);
    }
    // Steps until every body sleeps; returns the simulated seconds it took.
    double Settle(double limit) {
        int steps = 0;
        while (world.AwakeBodyCount() > 0 && steps * kStep < limit) {
            Step();
            ++steps;
        }
        return steps * kStep;
    }

    ManualClock clock;
    Engine engine{&clock};
    PhysicsWorld world{engine};
    std::vector<SceneObject*> templates;
    std::vector<SceneObject*> items;
};

// The first 3 s after the drop: the pile forms.
void BM_PileForming(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<double> steps;
    double asleepAfter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pile = std::make_unique<Pile>(count);
        state.ResumeTiming();
        double total = 0;
        for (int i = 0; i < 150; ++i) {
            double t = pile->Step();
            steps.push_back(t);
            total += t;
        }
        state.SetIterationTime(total);
        state.PauseTiming();
        asleepAfter = std::max(asleepAfter, 3.0 + pile->Settle(30));
        pile.reset();
        state.ResumeTiming();
    }
    state.counters["median_step_ms"] = Percentile(steps, 0.5) * 1e3;
    state.counters["p90_step_ms"] = Percentile(steps, 0.9) * 1e3;
    state.counters["asleep_after_s"] = asleepAfter;
}
BENCHMARK(BM_PileForming)->Arg(60)->Arg(120)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A step once everything sleeps.
void BM_SettledStep(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)));
    pile.Settle(30);
    std::vector<double> steps;
    for (auto _ : state) {
        double t = pile.Step();
        steps.push_back(t);
        state.SetIterationTime(t);
    }
    state.counters["median_step_ms"] = Percentile(steps, 0.5) * 1e3;
    state.counters["awake"] = pile.world.AwakeBodyCount();
}
BENCHMARK(BM_SettledStep)->Arg(120)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The settled pile again on Bullet alone: the same shapes, the same body and
// world settings and the same bodies, without the scene beside it. What the
// engine's settled step is held against.
struct RawBullet {
    explicit RawBullet(PhysicsWorldImpl& source) {
        const btDiscreteDynamicsWorld& from = source.World();
        world.setGravity(from.getGravity());
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo() = from.getSolverInfo();
        for (const auto& body : source.Bodies()) {
            const btRigidBody& b = *body->bt;
            btRigidBody::btRigidBodyConstructionInfo info(b.getMass(), nullptr, body->shape->shape.get(),
                                                          b.getLocalInertia());
            info.m_startWorldTransform = b.getWorldTransform();
            info.m_friction = b.getFriction();
            info.m_restitution = b.getRestitution();
            info.m_linearDamping = b.getLinearDamping();
            info.m_angularDamping = b.getAngularDamping();
            info.m_linearSleepingThreshold = b.getLinearSleepingThreshold();
            info.m_angularSleepingThreshold = b.getAngularSleepingThreshold();
            auto copy = std::make_unique<btRigidBody>(info);
            copy->setCollisionFlags(b.getCollisionFlags());
            copy->setLinearFactor(b.getLinearFactor());
            copy->setAngularFactor(b.getAngularFactor());
            copy->setFlags(b.getFlags());
            copy->setGravity(b.getGravity());
            copy->setCcdMotionThreshold(b.getCcdMotionThreshold());
            copy->setCcdSweptSphereRadius(b.getCcdSweptSphereRadius());
            if (b.getActivationState() == DISABLE_DEACTIVATION) copy->setActivationState(DISABLE_DEACTIVATION);
            const btBroadphaseProxy* proxy = b.getBroadphaseHandle();
            world.addRigidBody(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
            bodies.push_back(std::move(copy));
        }
        // At rest where the engine's pile came to rest: it falls asleep again.
        for (int i = 0; i < 1500 && AwakeCount() > 0; ++i) Step();
    }
    ~RawBullet() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
    double Step() {
        auto start = Clock::now();
        world.stepSimulation(kStep, 0);
        return Seconds(Clock::now() - start);
    }
    int AwakeCount() const {
        return static_cast<int>(std::count_if(bodies.begin(), bodies.end(), [](const auto& b) {
            return !b->isStaticOrKinematicObject() && b->isActive();
        }));
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

// The settled step of the engine and of Bullet alone on the same pile, one
// after the other in every iteration, so that a busy machine slows both alike.
void BM_SettledStepVsRawBullet(benchmark::State& state) {
    Pile pile(static_cast<int>(state.range(0)));
    pile.Settle(30);
    RawBullet raw(pile.world.Impl());
    std::vector<double> ours, bullet;
    for (auto _ : state) {
        const double t = pile.Step();
        ours.push_back(t);
        bullet.push_back(raw.Step());
        state.SetIterationTime(t);
    }
    const double oursMedian = Percentile(ours, 0.5), bulletMedian = Percentile(bullet, 0.5);
    state.counters["engine_us"] = oursMedian * 1e6;
    state.counters["raw_bullet_us"] = bulletMedian * 1e6;
    state.counters["x_raw_bullet"] = bulletMedian > 0 ? oursMedian / bulletMedian : 0;
    state.counters["awake"] = pile.world.AwakeBodyCount() + raw.AwakeCount();
    state.counters["bodies"] = static_cast<double>(raw.bodies.size());
}
BENCHMARK(BM_SettledStepVsRawBullet)->Arg(120)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Making 120 items the board builder's way (instance, convex collider, body),
// their hulls already cached.
void BM_CreateBodies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    { Pile warm(count); }
    for (auto _ : state) {
        state.PauseTiming();
        auto clock = std::make_unique<ManualClock>();
        auto engine = std::make_unique<Engine>(clock.get());
        auto world = std::make_unique<PhysicsWorld>(*engine);
        BuildArena(engine->GetScene());
        auto templates = ItemTemplates(engine->GetScene(), kSeed);
        state.ResumeTiming();
        benchmark::DoNotOptimize(DropItems(engine->GetScene(), templates, count, kSeed));
        Physics::SyncTransforms();  // bodies are built lazily, before the next step or query
        state.PauseTiming();
        world.reset();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateBodies)->Arg(120)->Unit(benchmark::kMillisecond);

// Query points over the settled pile, the same every run.
std::vector<Vec3> QueryPoints(float y) {
    Lcg random(kSeed);
    std::vector<Vec3> points;
    for (int i = 0; i < 256; ++i) points.push_back({random.Range(-1.3f, 1.3f), y, random.Range(-1.9f, 1.9f)});
    return points;
}

// Runs one query per iteration over a settled pile; the query returns how many
// colliders it found.
template <class Query>
void RunQueries(benchmark::State& state, float height, Query query) {
    Pile pile(120);
    pile.Settle(30);
    std::vector<Vec3> points = QueryPoints(height);
    std::size_t i = 0, found = 0;
    for (auto _ : state) found += query(points[i++ % points.size()]);
    state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(i);
}

void BM_Raycast(benchmark::State& state) {
    RunQueries(state, 10, [](Vec3 origin) {
        auto hit = Physics::Raycast({origin, Vec3::Down()});
        benchmark::DoNotOptimize(hit);
        return static_cast<std::size_t>(hit.has_value());
    });
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
    const std::uint32_t chess = LayerMask::GetMask({"Chess"});
    RunQueries(state, 0.05f, [chess](Vec3 center) {
        auto colliders = Physics::OverlapSphere(center, 0.15f, chess);
        benchmark::DoNotOptimize(colliders);
        return colliders.size();
    });
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
