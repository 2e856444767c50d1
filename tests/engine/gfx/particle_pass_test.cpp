#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::render_test
