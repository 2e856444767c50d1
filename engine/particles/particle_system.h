#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/particles/particle_curves.h"
#include "engine/random/random.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {

// One live particle, in world space: metres for the 3D picture, screen
// pixels for a canvas's.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;  // at its start, in world units
    float rotation = 0;  // radians, about the view direction
    float spin = 0;      // radians a second
    Color color = Color::White();
};

// Where a system's particles show: among the meshes of the cameras whose
// mask holds its object's layer (drawn as sprites facing the camera), or in
// the canvas it sits in, in its place among the widgets (see ParticleGraphic).
enum class ParticleSpace { World, Screen };

// Where particles start and which way they go: from the emitter's middle
// every way (Sphere), every way in its local plane across `axis` (Circle),
// or along `axis` within `coneAngle` (Cone); `radius` spreads the start.
enum class ParticleShape { Sphere, Circle, Cone };

struct ParticleBurst {
    float time = 0;  // seconds into the emitter's cycle
    int count = 0;
};

// An emitter and its particles. It plays for `duration` seconds (again and
// again when looping), letting out `rateOverTime` a second and each burst at
// its time; every particle lives its lifetime, moving with its speed, the
// gravity and the drag, turning, and taking its colour and size over its
// life. Sizes, speeds, the radius and the gravity are in the emitter's own
// units: its transform's scale turns them into world units when a particle
// starts. Random draws come from a generator of its own, seeded from the
// effects' stream (EffectsRandom) when it is created, so a run replays
// exactly. The particle store is sized once, for maxParticles: no frame
// allocates.
class ParticleSystem : public Component {
public:
    ParticleSpace space = ParticleSpace::World;
    float duration = 1;
    bool looping = false;
    bool playOnEnable = false;  // else Play() starts it
    bool unscaledTime = false;  // for effects on popups, which run on real time
    float rateOverTime = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 100;

    Vec2 startLifetime{1, 1};  // each start value is drawn between the two
    Vec2 startSpeed{1, 1};
    Vec2 startSize{0.1f, 0.1f};
    Vec2 startRotation{0, 0};  // degrees
    Vec2 rotationSpeed{0, 0};  // degrees a second
    Color startColor = Color::White();
    Color startColorAlt = Color::White();  // each particle's colour is drawn between the two

    ParticleShape shape = ParticleShape::Sphere;
    Vec3 axis{0, 0, 1};  // local
    float coneAngle = 25;
    float radius = 0;

    Vec3 gravity{0, 0, 0};  // world directions, the emitter's units a second squared
    float drag = 0;         // share of the speed lost a second

    ParticleGradient colorOverLifetime;
    ParticleCurve sizeOverLifetime;

    std::shared_ptr<Sprite> sprite;  // the picture of a particle; none: a plain square
    bool additive = false;           // light adds up (sparks) instead of covering (confetti)

    ~ParticleSystem() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Starts a cycle from its beginning; bursts at time 0 go on the next step.
    void Play();
    // Stops letting particles out; `clear` also takes the live ones away.
    void Stop(bool clear = true);
    // Lets out this many at once (as many as there is room for).
    void Emit(int count);
    // Moves the system on by this many seconds (OnUpdate does, each frame).
    void Simulate(float seconds);

    bool IsEmitting() const { return run_.emitting; }
    // Emitting, or particles still on their way.
    bool IsAlive() const { return run_.emitting || !run_.particles.empty(); }
    int ParticleCount() const { return static_cast<int>(run_.particles.size()); }
    const std::vector<Particle>& Particles() const { return run_.particles; }
    // A particle's colour and size at its age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Every enabled system of every scene, for the renderer: no search a frame.
    static const std::vector<ParticleSystem*>& Enabled();
    // Live particles in every system: a frame with none and no emitter
    // playing has nothing moving to draw.
    static int LiveParticles() { return live_; }
    static int EmittingSystems() { return emittingSystems_; }

private:
    void SetEmitting(bool on);
    void Spawn(int count);
    Vec3 DrawDirection(Vec3& offset);
    void Remove(std::size_t index);

    // What the system has going. A copy (an instance of a template) starts
    // with nothing going: the settings above are what instancing copies.
    struct Run {
        std::vector<Particle> particles;
        Random random;
        float elapsed = 0, previous = 0;  // seconds into the cycle, now and at the last step
        float rateCarry = 0;              // a share of a particle owed to the rate
        bool emitting = false;
        bool registered = false;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    };
    Run run_;

    static inline int live_ = 0;
    static inline int emittingSystems_ = 0;
};

}  // namespace engine
