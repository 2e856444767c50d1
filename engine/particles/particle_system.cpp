/*
 * Emits, moves and ages particles, and keeps the list of enabled systems and the counts shared by
 * all of them. OnUpdate hands the frame's time to Simulate, which works out what the bursts and
 * the rate owe, has Spawn start that many and then steps the whole store. Code that adds or drops
 * particles must adjust live_ as well, and emission must change through SetEmitting, or the shared
 * counts drift.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/quat.h"
#include "engine/random/game_random.h"
#include "engine/render/picture_changes.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

// Any unit vector at right angles to v.
Vec3 Across(Vec3 v) {
    // The helper axis must not be nearly parallel to v, or the cross product would be close to
    // zero and have no usable direction.
    Vec3 other = std::fabs(v.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    return Vec3::Cross(v, other).Normalized();
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() { return Registry(); }

// The counts and the registry outlive the system, so its share is taken back here and no dangling
// pointer stays in the list.
ParticleSystem::~ParticleSystem() {
    live_ -= static_cast<int>(run_.particles.size());
    SetEmitting(false);
    if (run_.registered) std::erase(Registry(), this);
}

void ParticleSystem::OnCreate() {
    run_.particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    run_.random.Seed(EffectsRandom().NextUInt());
}

void ParticleSystem::OnEnable() {
    if (!run_.registered) Registry().push_back(this);
    run_.registered = true;
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
    std::erase(Registry(), this);
    run_.registered = false;
}

void ParticleSystem::OnUpdate() {
    const TimeState& time = GameTime();
    Simulate(unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::SetEmitting(bool on) {
    // Repeated calls with the same value must not count a system twice.
    if (on == run_.emitting) return;
    run_.emitting = on;
    emittingSystems_ += on ? 1 : -1;
}

void ParticleSystem::Play() {
    run_.elapsed = 0;
    run_.previous = -1;  // bursts at time 0 belong to the first step
    run_.rateCarry = 0;
    SetEmitting(true);
}

void ParticleSystem::Stop(bool clear) {
    SetEmitting(false);
    if (!clear) return;
    // Checked before the clear below, while the store still tells whether there was anything to
    // erase from the picture.
    if (space == ParticleSpace::World && !run_.particles.empty()) MarkPicturesChanged();
    live_ -= static_cast<int>(run_.particles.size());
    run_.particles.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

Vec3 ParticleSystem::DrawDirection(Vec3& offset) {
    Random& r = run_.random;
    // An axis of zero length cannot be normalized, so local +z stands in for it.
    const Vec3 along = axis.SqrLength() > 0 ? axis.Normalized() : Vec3{0, 0, 1};
    Vec3 direction;
    switch (shape) {
    case ParticleShape::Sphere: {
        // Uniform on the sphere: height uniform in [-1, 1], angle uniform.
        const float z = r.FloatRange(-1, 1), a = r.FloatRange(0, 2 * kPi);
        const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {ring * std::cos(a), ring * std::sin(a), z};
        break;
    }
    case ParticleShape::Circle: {
        const Vec3 u = Across(along), v = Vec3::Cross(along, u);
        const float a = r.FloatRange(0, 2 * kPi);
        direction = u * std::cos(a) + v * std::sin(a);
        break;
    }
    case ParticleShape::Cone: {
        const Vec3 u = Across(along), v = Vec3::Cross(along, u);
        const float a = r.FloatRange(0, 2 * kPi);
        const float tilt = r.FloatRange(0, coneAngle) * kDegToRad;
        // At tilt 0 the direction is the axis itself; the angle a then picks the side it leans to.
        direction = along * std::cos(tilt) + (u * std::cos(a) + v * std::sin(a)) * std::sin(tilt);
        break;
    }
    }
    // The start is pushed out along the particle's own direction, so it sets off straight away
    // from the emitter's middle.
    offset = direction * (radius * r.Value());
    return direction;
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0) return;
    // On a canvas, where the emitter is depends on the layout: bring it up to date.
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) rect->SyncFromRoot();
    const Transform& t = GetTransform();
    const Vec3 origin = t.Position();
    const Quat turn = t.Rotation();
    const float scale = t.LossyScale().x;
    // Each draw advances this generator, so adding, dropping or reordering draws changes what a
    // given seed produces.
    Random& r = run_.random;
    // Particles beyond the room left are dropped, not owed to a later step.
    for (int i = 0; i < count && static_cast<int>(run_.particles.size()) < maxParticles; ++i) {
        Vec3 offset;
        const Vec3 direction = turn * DrawDirection(offset);
        Particle p;
        p.position = origin + turn * offset * scale;
        p.velocity = direction * (r.FloatRange(startSpeed.x, startSpeed.y) * scale);
        // The floor keeps the division by lifetime in ColorOf and SizeOf finite.
        p.lifetime = std::max(1e-3f, r.FloatRange(startLifetime.x, startLifetime.y));
        p.size = r.FloatRange(startSize.x, startSize.y) * scale;
        p.rotation = r.FloatRange(startRotation.x, startRotation.y) * kDegToRad;
        p.spin = r.FloatRange(rotationSpeed.x, rotationSpeed.y) * kDegToRad;
        p.color = Color::Lerp(startColor, startColorAlt, r.Value());
        run_.particles.push_back(p);
        ++live_;
    }
}

void ParticleSystem::Remove(std::size_t index) {
    // The last particle fills the gap, which avoids shifting the rest but does not keep their
    // order.
    run_.particles[index] = run_.particles.back();
    run_.particles.pop_back();
    --live_;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // World-space particles are drawn into the cameras' pictures, which are
    // kept while their meshes stand still: moving, appearing or the last one
    // going, they need the picture drawn again.
    if (space == ParticleSpace::World && (run_.emitting || !run_.particles.empty())) MarkPicturesChanged();
    if (run_.emitting) {
        run_.elapsed += seconds;
        int owed = 0;
        // The window leaves out its start and includes its end, so a burst at 0.2 goes in the step
        // from 0.1 to 0.2 and not again in the next.
        for (const ParticleBurst& burst : bursts)
            if (burst.time > run_.previous && burst.time <= run_.elapsed) owed += burst.count;
        // The fraction is carried over: 25 a second in steps of 0.1 owes 2.5, so 2 go now and 3 on
        // the next step.
        run_.rateCarry += rateOverTime * seconds;
        const int fromRate = static_cast<int>(run_.rateCarry);
        run_.rateCarry -= static_cast<float>(fromRate);
        Spawn(owed + fromRate);
        run_.previous = run_.elapsed;
        if (run_.elapsed >= duration) {
            if (looping) {
                // The new cycle's early bursts go on the next step.
                run_.elapsed = std::fmod(run_.elapsed, duration > 0 ? duration : 1.0f);
                run_.previous = -1;
            } else {
                SetEmitting(false);
            }
        }
    }
    const float scale = GetTransform().LossyScale().x;
    const Vec3 pull = gravity * (scale * seconds);
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity; the clamp makes a long step stop a
    // particle instead of reversing it.
    const float keep = std::max(0.0f, 1 - drag * seconds);
    // Walking backwards matters: Remove moves the last particle into slot i, and that one has
    // already been stepped.
    for (std::size_t i = run_.particles.size(); i-- > 0;) {
        Particle& p = run_.particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            Remove(i);
            continue;
        }
        p.velocity = (p.velocity + pull) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    // Simulate removes a particle once its age reaches its lifetime, so the fraction stays below 1
    // for those in the store.
    return p.color * colorOverLifetime.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const { return p.size * sizeOverLifetime.Evaluate(p.age / p.lifetime); }

}  // namespace engine
