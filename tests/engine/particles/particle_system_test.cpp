#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/particles/particle_graphic.h"
#include "engine/particles/particle_system.h"
#include "engine/random/game_random.h"
#include "engine/render/screen.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

class ParticlesTest : public ::testing::Test {
protected:
    ParticlesTest() { SeedGameRandom(5); }
    // An inactive object with a system; the caller sets it up and turns it on.
    ParticleSystem& MakeSystem(const char* name = "Effect", Transform* parent = nullptr) {
        SceneObject& object = engine_.GetScene().CreateObject(name, parent);
        object.SetActive(false);
        return object.AddComponent<ParticleSystem>();
    }
    static void Start(ParticleSystem& system) {
        system.playOnEnable = true;
        system.GetObject().SetActive(true);
    }
    void Frames(int n) { driver_.RunFrames(n); }
    void Seconds(double s) { driver_.RunSeconds(s); }

    ManualClock clock_;
    Engine engine_{&clock_};
    HeadlessDriver driver_{engine_, clock_};
};

TEST_F(ParticlesTest, ABurstLivesItsLifetimeAndTheSystemThenRests) {
    ParticleSystem& burst = MakeSystem();
    burst.bursts = {{0, 30}};
    burst.startLifetime = {0.5f, 0.5f};
    burst.duration = 0.2f;
    burst.maxParticles = 64;
    Start(burst);
    EXPECT_TRUE(burst.IsAlive());
    Frames(1);
    EXPECT_EQ(burst.ParticleCount(), 30);
    EXPECT_EQ(ParticleSystem::LiveParticles(), 30);
    Seconds(0.3);
    EXPECT_EQ(burst.ParticleCount(), 30);
    Seconds(0.3);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_FALSE(burst.IsAlive()) << "a one-shot system stops once its cycle is over";
    EXPECT_EQ(ParticleSystem::LiveParticles(), 0);
    EXPECT_EQ(ParticleSystem::EmittingSystems(), 0);
}

TEST_F(ParticlesTest, RatesLoopedBurstsAndTheCap) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        int maxParticles;
        double seconds;
        int expected;
    };
    for (const Case& c : {Case{"100 a second for half a second", 100, {}, false, 500, 0.5, 50},
                          Case{"a burst of 4 at 0.1 s, looping every 0.25 s, for 1 s", 0, {{0.1f, 4}}, true, 500, 1.0,
                               16},
                          Case{"bursts at 0 and at the cycle's end", 0, {{0, 3}, {0.25f, 2}}, false, 500, 1.0, 5},
                          Case{"the cap", 1000, {}, true, 40, 1.0, 40}}) {
        SCOPED_TRACE(c.what);
        ParticleSystem& s = MakeSystem();
        s.rateOverTime = c.rate;
        s.bursts = c.bursts;
        s.looping = c.looping;
        s.duration = 0.25f;
        s.maxParticles = c.maxParticles;
        s.startLifetime = {5, 5};
        if (c.rate > 0 && !c.looping) s.duration = 0.5f;
        Start(s);
        Seconds(c.seconds);
        EXPECT_EQ(s.ParticleCount(), c.expected);
        engine_.GetScene().DestroyImmediate(s.GetObject());
    }
}

TEST_F(ParticlesTest, ParticlesFallFadeAndGrowOverTheirLives) {
    ParticleSystem& s = MakeSystem();
    s.bursts = {{0, 1}};
    s.startSpeed = {0, 0};
    s.startSize = {2, 2};
    s.startLifetime = {1, 1};
    s.gravity = {0, -10, 0};
    s.startColor = s.startColorAlt = {1, 0.5f, 0, 1};
    s.colorOverLifetime.keys = {{0, Color::White()}, {1, Color{1, 1, 1, 0}}};
    s.sizeOverLifetime.keys = {{0, 1}, {0.5f, 3}, {1, 0}};
    Start(s);
    Frames(1);  // let out, and moved on one frame
    Seconds(0.5 - 1.0 / 60);
    ASSERT_EQ(s.ParticleCount(), 1);
    const Particle& p = s.Particles()[0];
    EXPECT_NEAR(p.age, 0.5f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -5, 0.05f);
    EXPECT_NEAR(p.position.y, -0.5f * 10 * 0.25f, 0.1f);
    EXPECT_NEAR(s.ColorOf(p).a, 0.5f, 0.01f);
    EXPECT_NEAR(s.ColorOf(p).g, 0.5f, 1e-3f);
    EXPECT_NEAR(s.SizeOf(p), 6, 0.05f);
}

// A system scaled up (as an effect under a canvas is) starts its particles
// scaled: speeds, sizes, spread and gravity are in its own units.
TEST_F(ParticlesTest, TheEmittersScaleTurnsItsUnitsIntoTheWorlds) {
    SceneObject& holder = engine_.GetScene().CreateObject("Holder");
    holder.GetTransform().SetLocalScale({30, 30, 30});
    holder.GetTransform().SetPosition({100, 200, 0});
    ParticleSystem& s = MakeSystem("Effect", &holder.GetTransform());
    s.bursts = {{0, 20}};
    s.startSpeed = {2, 2};
    s.startSize = {0.5f, 0.5f};
    s.shape = ParticleShape::Circle;
    s.axis = {0, 0, 1};
    s.startLifetime = {10, 10};
    s.maxParticles = 20;
    Start(s);
    Frames(1);
    ASSERT_EQ(s.ParticleCount(), 20);
    for (const Particle& p : s.Particles()) {
        EXPECT_NEAR(p.velocity.Length(), 60, 1e-2f);
        EXPECT_NEAR(p.velocity.z, 0, 1e-3f) << "a circle across z stays in the screen's plane";
        EXPECT_NEAR(p.size, 15, 1e-4f);
        EXPECT_NEAR((p.position - Vec3{100, 200, 0}).Length(), 1, 0.01f);  // one frame at 60 units a second
    }
}

// Two runs from one seed let out the very same particles; and however many
// effects play, the game's own random draws stay as they were.
TEST_F(ParticlesTest, ReplaysFromTheSeedWithoutTouchingTheGamesDraws) {
    auto run = [&] {
        SeedGameRandom(11);
        ParticleSystem& s = MakeSystem();
        s.bursts = {{0, 8}};
        s.startSpeed = {1, 3};
        s.startSize = {0.1f, 0.4f};
        s.startLifetime = {1, 2};
        s.shape = ParticleShape::Cone;
        s.axis = {0, 1, 0};
        Start(s);
        Frames(3);
        std::vector<Particle> out = s.Particles();
        engine_.GetScene().DestroyImmediate(s.GetObject());
        return std::pair{out, GameRandom().NextUInt()};
    };
    auto [first, gameDraw] = run();
    auto [second, gameDrawAgain] = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_EQ(first[i].size, second[i].size);
    }
    SeedGameRandom(11);
    EXPECT_EQ(gameDraw, GameRandom().NextUInt());
    EXPECT_EQ(gameDrawAgain, gameDraw);
}

// Steady state: the store is made once, for the cap, and frames after that
// write into it without asking for memory.
TEST_F(ParticlesTest, FramesWriteIntoTheStoreMadeAtCreation) {
    ParticleSystem& s = MakeSystem();
    s.looping = true;
    s.rateOverTime = 300;
    s.startLifetime = {0.5f, 1};
    s.maxParticles = 500;
    Start(s);
    const Particle* store = s.Particles().data();
    const std::size_t capacity = s.Particles().capacity();
    EXPECT_EQ(capacity, 500u);
    Seconds(3);
    EXPECT_GT(s.ParticleCount(), 100);
    EXPECT_EQ(s.Particles().data(), store);
    EXPECT_EQ(s.Particles().capacity(), capacity);
}

// An effect kept as a template is copied with its settings and none of its
// particles; popups' effects keep playing while the game's time stands still.
TEST_F(ParticlesTest, InstancesStartAfreshAndRealTimeEffectsIgnoreTheTimeScale) {
    SceneObject& effect = engine_.GetScene().CreateTemplate("Sparkle");
    auto& original = effect.AddComponent<ParticleSystem>();
    original.bursts = {{0, 5}};
    original.unscaledTime = true;
    original.playOnEnable = true;
    original.startLifetime = {1, 1};
    SceneObject& copy = engine_.GetScene().Instantiate(effect);
    auto* instance = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->bursts.size(), 1u);
    EXPECT_EQ(instance->ParticleCount(), 0);
    engine_.Time().SetTimeScale(0);
    Frames(2);
    EXPECT_EQ(instance->ParticleCount(), 5);
    Seconds(1.1);
    EXPECT_EQ(instance->ParticleCount(), 0);
    engine_.Time().SetTimeScale(1);
}

// On a canvas the particles draw in their place among the widgets, each a
// square facing the screen at its screen point, all in one command.
TEST_F(ParticlesTest, ScreenParticlesDrawAsQuadsAmongTheWidgets) {
    Screen::SetSize(540, 960);
    SceneObject& canvas = engine_.GetScene().CreateObjectOf<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    SceneObject& holder = engine_.GetScene().CreateObjectOf<RectTransform>("Burst", &canvas.GetTransform());
    holder.SetActive(false);
    // Turned as the level screen turns its clear effect: the burst faces the screen all the same.
    holder.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& s = holder.AddComponent<ParticleSystem>();
    s.space = ParticleSpace::Screen;
    s.bursts = {{0, 12}};
    s.startSize = {20, 20};
    s.startSpeed = {0, 0};
    s.startLifetime = {1, 1};
    s.playOnEnable = true;
    holder.AddComponent<ParticleGraphic>();
    holder.SetActive(true);
    Frames(1);
    CanvasDrawSource source(engine_.GetScene());
    UiDrawList list;
    source.BuildDrawList(list);
    ASSERT_EQ(list.vertices.size(), 12u * 4u);
    ASSERT_EQ(list.commands.size(), 1u);
    const Vec3 at = holder.GetTransform().Position();
    const Vec2 a = list.vertices[0].position, c = list.vertices[2].position;
    EXPECT_NEAR((a.x + c.x) * 0.5f, at.x, 1e-3f);
    EXPECT_NEAR((a.y + c.y) * 0.5f, at.y, 1e-3f);
    // 20 units at half scale: 10 pixels across, whatever the rotation.
    EXPECT_NEAR((c - a).Length(), 10 * std::sqrt(2.0f), 1e-2f);
}

}  // namespace
