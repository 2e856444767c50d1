/*
 * Sets up the particle systems for the clear, win, reward, recall and freeze effects. Those drawn
 * among the widgets start with MakeScreenEffect, which creates the object and its system, and go
 * on to Configure, which gives them one burst and their ranges; after that each builder overrides
 * what its own look needs. The overrides must follow Configure, because it overwrites the bursts,
 * duration, particle limit and fade. The clear burst plays by itself when enabled, while the
 * others are handed over or left under their parent to be played. The snow uses neither helper, as
 * it lives in the 3D scene and emits steadily.
 */
#include "engine/particles/particle_graphic.h"
#include "game/art/game_sprites.h"
#include "game/art/palette.h"
#include "game/scene/effect_parts.h"
#include "game/ui/layout_overlay.h"

namespace game::scene_parts {

namespace {

namespace palette = art::palette;
using engine::Color;
using engine::ParticleShape;

// Gone by the end of its life: full colour for the first half, then fading.
engine::ParticleGradient FadeOut() { return {{{0, Color::White()}, {0.55f, Color::White()}, {1, Color{1, 1, 1, 0}}}}; }

// Each Vec2 is a range from lowest to highest, from which particles draw their own value. All
// count particles leave at time 0 and the limit equals count, so a builder that wants more must
// raise maxParticles as well. The short duration covers emission only; particles live on for their
// own lifetime.
engine::ParticleSystem& Configure(engine::ParticleSystem& s, const char* sprite, int count, engine::Vec2 speed,
                                  engine::Vec2 life, engine::Vec2 size) {
    s.sprite = art::GameSprites::Get(sprite);
    s.bursts = {{0, count}};
    s.maxParticles = count;
    s.startSpeed = speed;
    s.startLifetime = life;
    s.startSize = size;
    s.duration = 0.1f;
    s.colorOverLifetime = FadeOut();
    return s;
}

}  // namespace

engine::ParticleSystem& MakeScreenEffect(engine::Scene& scene, const char* name, engine::Transform& parent) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.space = engine::ParticleSpace::Screen;
    // Real time keeps the effect moving while the game's clock is slowed or stopped;
    // BuildClearBurst switches this back for its two systems.
    system.unscaledTime = true;
    object.AddComponent<engine::ParticleGraphic>();
    object.AddComponent<LayoutOverlay>();
    return system;
}

const engine::SceneObject& BuildClearBurst(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateTemplate("BoomParticle");
    root.AddComponent<LayoutOverlay>();
    // Units: a thirtieth of the level screen's, so 10 is 300 canvas units.
    engine::ParticleSystem& sparks = MakeScreenEffect(scene, "Sparks", root.GetTransform());
    // At 30 times the size, a speed of 16 to 26 becomes 480 to 780 canvas units a second, and a
    // size of 1.1 to 1.9 becomes 33 to 57.
    Configure(sparks, "spark", 22, {16, 26}, {0.45f, 0.7f}, {1.1f, 1.9f});
    // A copy of the template plays as soon as it is enabled, so whoever places it need not start
    // it.
    sparks.playOnEnable = true;
    sparks.unscaledTime = false;
    sparks.shape = ParticleShape::Circle;
    sparks.axis = {0, 1, 0};  // the screen's plane, once turned 90° about x
    sparks.gravity = {0, -12, 0};
    sparks.drag = 2.2f;
    // Covering, not adding: the tray and the board are light.
    sparks.startColor = palette::kGold;
    sparks.startColorAlt = palette::kAccent;
    sparks.sizeOverLifetime.keys = {{0, 1}, {1, 0.3f}};
    engine::ParticleSystem& stars = MakeScreenEffect(scene, "Stars", root.GetTransform());
    Configure(stars, "star", 7, {9, 15}, {0.55f, 0.8f}, {1.6f, 2.3f});
    stars.playOnEnable = true;
    stars.unscaledTime = false;
    stars.shape = ParticleShape::Circle;
    stars.axis = {0, 1, 0};
    stars.gravity = {0, -8, 0};
    stars.drag = 1.5f;
    stars.rotationSpeed = {-360, 360};
    // Stars swell to full size over the first fifth of their life, 0.16 s for one that lives 0.8
    // s, and then shrink.
    stars.sizeOverLifetime.keys = {{0, 0.6f}, {0.2f, 1}, {1, 0.4f}};
    return root;
}

void BuildWinBurst(engine::Scene& scene, engine::Transform& parent) {
    struct Paper {
        const char* name;
        Color a, b;
    };
    // A system mixes two colours, startColor and startColorAlt, so four paper colours take two
    // systems, with 45 pieces each.
    for (const Paper& paper : {Paper{"ConfettiWarm", palette::kPink, palette::kGold},
                               Paper{"ConfettiCool", palette::kSecondaryButton, palette::kPrimaryButton}}) {
        engine::ParticleSystem& confetti = MakeScreenEffect(scene, paper.name, parent);
        Configure(confetti, "confetti", 45, {700, 1500}, {1.6f, 2.4f}, {26, 40});
        confetti.shape = ParticleShape::Cone;
        confetti.axis = {0, 1, 0};
        confetti.coneAngle = 70;
        confetti.radius = 80;
        // Strong enough that the paper rises and falls within its life: at 1500 straight up,
        // gravity alone turns it after about 0.94 s, and the shortest life is 1.6 s.
        confetti.gravity = {0, -1600, 0};
        confetti.drag = 1.6f;
        confetti.startRotation = {0, 360};
        confetti.rotationSpeed = {-540, 540};
        confetti.startColor = paper.a;
        confetti.startColorAlt = paper.b;
    }
    engine::ParticleSystem& stars = MakeScreenEffect(scene, "Stars", parent);
    Configure(stars, "star", 14, {250, 650}, {0.9f, 1.2f}, {60, 100});
    stars.shape = ParticleShape::Circle;
    stars.drag = 1.8f;
    stars.rotationSpeed = {-180, 180};
    engine::ParticleSystem& sparks = MakeScreenEffect(scene, "Sparks", parent);
    Configure(sparks, "spark", 60, {30, 120}, {0.5f, 1.0f}, {40, 90});
    // Swaps Configure's burst for a steady flow: 60 a second for one second is about 60 sparks,
    // which fits the limit of 60 set from count.
    sparks.bursts.clear();
    sparks.rateOverTime = 60;
    sparks.duration = 1.0f;
    sparks.shape = ParticleShape::Circle;
    sparks.radius = 420;
    sparks.startColor = palette::kGold;
    sparks.startColorAlt = Color::White();
    // Each spark grows from nothing and shrinks back to nothing, so it twinkles rather than
    // popping in.
    sparks.sizeOverLifetime.keys = {{0, 0}, {0.3f, 1}, {1, 0}};
}

// Only the speeds scale with reach; lifetimes and sizes stay fixed. The chest passes 210, which
// gives the ring 462 to 672 units a second and the stars 252 to 504.
engine::ParticleSystem& BuildRewardBurst(engine::Scene& scene, engine::Transform& parent, float reach) {
    engine::ParticleSystem& ring = MakeScreenEffect(scene, "RewardBurst", parent);
    Configure(ring, "spark", 28, {reach * 2.2f, reach * 3.2f}, {0.45f, 0.7f}, {40, 70});
    ring.shape = ParticleShape::Circle;
    ring.drag = 3.5f;
    ring.startColor = palette::kGold;
    ring.startColorAlt = palette::kAccent;
    ring.sizeOverLifetime.keys = {{0, 1}, {1, 0.2f}};
    // The stars hang under the ring, so the one returned system leads to both and they move
    // together.
    engine::ParticleSystem& stars = MakeScreenEffect(scene, "RewardStars", ring.GetTransform());
    Configure(stars, "star", 8, {reach * 1.2f, reach * 2.4f}, {0.6f, 0.9f}, {40, 64});
    stars.shape = ParticleShape::Circle;
    stars.drag = 2.5f;
    stars.gravity = {0, -400, 0};
    stars.rotationSpeed = {-270, 270};
    return ring;
}

engine::ParticleSystem& BuildRecallPuff(engine::Scene& scene, engine::Transform& parent) {
    engine::ParticleSystem& puff = MakeScreenEffect(scene, "RecallPuff", parent);
    Configure(puff, "spark", 16, {250, 420}, {0.3f, 0.45f}, {36, 60});
    puff.shape = ParticleShape::Circle;
    // Keeps the puff small: even without drag the fastest spark would cover at most 420 * 0.45 =
    // 189 units.
    puff.drag = 4;
    puff.startColor = palette::kIce;
    puff.startColorAlt = Color::White();
    puff.sizeOverLifetime.keys = {{0, 1}, {1, 0.3f}};
    return puff;
}

engine::ParticleSystem& BuildFreezeSnow(engine::Scene& scene, engine::Vec3 boardMiddle) {
    engine::SceneObject& object = scene.CreateObject("FreezeSnow");
    object.GetTransform().SetPosition(boardMiddle + engine::Vec3{0, 2.2f, 0});
    auto& snow = object.AddComponent<engine::ParticleSystem>();
    snow.sprite = art::GameSprites::Get("flake");
    snow.looping = true;
    snow.duration = 1;
    snow.rateOverTime = 14;
    // Well above what the flow needs: 14 a second living up to 3.5 s makes about 49 flakes at
    // once. Raise it if the rate or lifetime grows past that.
    snow.maxParticles = 120;
    snow.shape = ParticleShape::Sphere;
    snow.radius = 2.4f;
    snow.startSpeed = {0.05f, 0.25f};
    snow.startLifetime = {2.5f, 3.5f};
    snow.startSize = {0.09f, 0.17f};
    snow.startRotation = {0, 360};
    snow.rotationSpeed = {-60, 60};
    snow.gravity = {0, -0.6f, 0};
    snow.drag = 0.5f;
    // Flakes fade in as well as out, since they appear in mid-air in plain view. One that lives 3
    // s takes 0.45 s to appear and 0.6 s to vanish.
    snow.colorOverLifetime = {{{0, Color{1, 1, 1, 0}}, {0.15f, Color::White()}, {0.8f, Color::White()}, {1, Color{1, 1, 1, 0}}}};
    return snow;
}

}  // namespace game::scene_parts
