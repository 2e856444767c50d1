#include <gtest/gtest.h>

#include "engine/gfx/primitive_meshes.h"
#include "engine/particles/particle_system.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

class ParticlePassTest : public RendererTest {
protected:
    // A burst that stays where it starts, on its first frame.
    ParticleSystem& Burst(Vec3 at, Color color, int count, std::shared_ptr<Sprite> sprite = nullptr, int layer = 0) {
        SceneObject& object = GetScene().CreateObject("Burst");
        object.SetActive(false);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(at);
        auto& system = object.AddComponent<ParticleSystem>();
        system.bursts = {{0, count}};
        system.startSpeed = {0, 0};
        system.startSize = {1.5f, 1.5f};
        system.startLifetime = {10, 10};
        system.startColor = system.startColorAlt = color;
        system.sprite = std::move(sprite);
        system.playOnEnable = true;
        object.SetActive(true);
        return system;
    }
};

// Particles show where they are, over the meshes; systems that look alike
// share one instanced draw, and a camera that does not see their layer
// draws none of them.
TEST_F(ParticlePassTest, ParticlesShowOverTheSceneOneDrawPerLook) {
    Camera& camera = AddCamera(GetScene(), {0, 10, 0}, {90, 0, 0});
    camera.backgroundColor = {0, 0, 0, 1};
    auto sheet = std::make_shared<Texture>(2, 2);  // white
    auto dot = std::make_shared<Sprite>();
    dot->texture = sheet;
    dot->rect = {0, 0, 2, 2};
    Burst({0, 0, 0}, {1, 0, 0, 1}, 3);
    Burst({2, 0, 0}, {0, 1, 0, 1}, 2);
    Burst({-2, 0, 0}, {0, 0, 1, 1}, 4, dot);
    PixelImage frame = RenderFrame();
    EXPECT_EQ(Stats().particleDrawCalls, 2);
    EXPECT_EQ(Stats().particles, 9);
    const Vec3 red = camera.WorldToScreenPoint({0, 0, 0}), blue = camera.WorldToScreenPoint({-2, 0, 0});
    EXPECT_EQ(PixelAt(frame, static_cast<int>(red.x), static_cast<int>(red.y)), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(frame, static_cast<int>(blue.x), static_cast<int>(blue.y)), Color32(0, 0, 255, 255));

    camera.cullingMask = ~1u;  // not layer 0
    frame = RenderFrame();
    EXPECT_EQ(Stats().particleDrawCalls, 0);
    EXPECT_EQ(PixelAt(frame, static_cast<int>(red.x), static_cast<int>(red.y)), Color32(0, 0, 0, 255));
}

// In a multisampled target the particles go on after the samples are
// resolved, still behind the meshes that stand in front of them.
TEST_F(ParticlePassTest, InAMultisampledTargetParticlesKeepTheMeshesDepth) {
    auto target = std::make_shared<Texture>(540, 960, true);
    target->antiAliasing = 4;
    Camera& camera = AddCamera(GetScene(), {0, 10, 0}, {90, 0, 0}, target);
    camera.backgroundColor = {0, 0, 0, 1};
    AddMeshObject(GetScene(), primitives::Plane(2), MakeMaterial("Lid", {0, 0, 1}), {-1.5f, 2, 0});
    Burst({-1.5f, 0, 0}, {1, 0, 0, 1}, 1);  // under the lid
    Burst({1.5f, 0, 0}, {0, 1, 0, 1}, 1);   // in the open
    AddQuad(ui_.list, {0, 0, 540, 960}, {255, 255, 255, 255}, target);
    PixelImage frame = RenderFrame();
    const Vec3 hidden = camera.WorldToScreenPoint({-1.5f, 0, 0}), shown = camera.WorldToScreenPoint({1.5f, 0, 0});
    const Color32 lid = PixelAt(frame, static_cast<int>(hidden.x), static_cast<int>(hidden.y));
    EXPECT_EQ(lid.r, 0);
    EXPECT_GT(lid.b, 100);
    EXPECT_EQ(PixelAt(frame, static_cast<int>(shown.x), static_cast<int>(shown.y)), Color32(0, 255, 0, 255));
}

}  // namespace
}  // namespace engine::render_test
