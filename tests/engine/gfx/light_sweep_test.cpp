#include <gtest/gtest.h>

#include "engine/gfx/primitive_meshes.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

class LightSweepTest : public RendererTest {};

// A material's sweep floats run a bright diagonal band over it: where the
// band is, the surface is lighter than beside it, and a later phase moves
// the band on.
TEST_F(LightSweepTest, TheBandLightsWhereThePhaseHasTakenIt) {
    Camera& camera = AddCamera(GetScene(), {0, 8, 0}, {90, 0, 0});
    AddLight(GetScene(), {90, 0, 0});
    auto material = MakeMaterial("Swept", {0.5f, 0.5f, 0.5f});
    material->SetFloat("sweep", 0.5f);
    material->SetFloat("sweepWidth", 0.15f);
    material->SetFloat("sweepPeriod", 2.0f);
    material->SetFloat("sweepPhase", 0);
    AddMeshObject(GetScene(), primitives::Plane(5), material, {0, 0, 0});
    auto brightness = [&](const PixelImage& frame, Vec3 world) {
        const Vec3 s = camera.WorldToScreenPoint(world);
        return static_cast<int>(PixelAt(frame, static_cast<int>(s.x), static_cast<int>(s.y)).r);
    };
    // Along the diagonal, one metre from the middle: where phase 0 puts the band.
    const Vec3 onBand{0.7071f, 0, 0.7071f}, besideIt{0, 0, 0};
    PixelImage frame = RenderFrame();
    EXPECT_GT(brightness(frame, onBand), brightness(frame, besideIt) + 60);
    material->SetFloat("sweepPhase", 0.25f);  // half a metre further on
    frame = RenderFrame();
    EXPECT_LT(brightness(frame, onBand), brightness(frame, besideIt) + 5);
    EXPECT_GT(brightness(frame, {1.06f, 0, 1.06f}), brightness(frame, besideIt) + 60);
}

}  // namespace
}  // namespace engine::render_test
