/*
 * Checks the counts the renderer reports after a frame, not its pixels, to cover instancing, scene
 * gathering and shadow map reuse. Each test fills the fixture's scene, calls RenderFrame and then
 * reads Stats(), which describes the frame just drawn. The parameterised suite runs one scene
 * recipe over a table of mesh, material, camera and mask settings, while the gather tests use a
 * few boxes and switch off or move single objects.
 */
#include <gtest/gtest.h>

#include "engine/gfx/primitive_meshes.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

struct BatchCase {
    const char* name;
    int meshes;
    int materials;
    int cameras;
    std::uint32_t cullingMask;  // layers 0..3 hold a quarter of the instances each
    int expectedDraws;
    int expectedInstances;
};

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

class DrawBatchingTest : public RendererTest, public ::testing::WithParamInterface<BatchCase> {};

// 120 instances spread over meshes, materials and layers: one draw per mesh
// and material a camera sees, whatever the instance count.
TEST_P(DrawBatchingTest, OneDrawPerMeshAndMaterialPerCamera) {
    const BatchCase& c = GetParam();
    std::vector<std::shared_ptr<Mesh>> meshes;
    // Equal shapes but separate Mesh objects: the expected counts tell meshes apart by object, not
    // by geometry.
    for (int i = 0; i < c.meshes; ++i) meshes.push_back(primitives::Superellipsoid({0.2f, 0.2f, 0.2f}, 1, 1, 6, 8));
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < c.materials; ++i) materials.push_back(MakeMaterial("M", {0.5f, 0.5f, 0.5f}));
    // The nested index walks every mesh and material pair: with 3 meshes and 2 materials, i = 0..2
    // take material 0, i = 3..5 take material 1, and i = 6 starts over. Layers go by i % 4, and as
    // 3 and 4 share no factor, each layer holds all three meshes. That is why culling two layers
    // halves the instances but leaves 3 draws.
    for (int i = 0; i < 120; ++i)
        AddMeshObject(GetScene(), meshes[i % c.meshes], materials[i / c.meshes % c.materials],
                      {static_cast<float>(i % 12) * 0.3f - 1.8f, 0, static_cast<float>(i / 12) * 0.3f - 1.5f}, {},
                      i % 4);
    // Each camera has the same view and a target of its own, so the counts add up: two cameras
    // over 3 meshes give 6 draws and 240 instances.
    for (int i = 0; i < c.cameras; ++i) {
        Camera& camera = AddCamera(GetScene(), {0, 6, 0}, {90, 0, 0}, std::make_shared<Texture>(64, 64, true));
        camera.cullingMask = c.cullingMask;
    }
    AddLight(GetScene(), {60, 0, 0});

    RenderFrame();
    EXPECT_EQ(Stats().cameras, c.cameras);
    EXPECT_EQ(Stats().drawCalls, c.expectedDraws);
    EXPECT_EQ(Stats().instances, c.expectedInstances);
    // The shadow map sees every caster once per mesh, materials aside.
    EXPECT_EQ(Stats().shadowDrawCalls, c.meshes);
}

// The shadow count is expected to equal the mesh count in each case, so the mask that leaves 0
// draws must still give 3 shadow draws. The names become part of the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawBatchingTest,
    ::testing::Values(BatchCase{"ThreeMeshes", 3, 1, 1, 0xFFFFFFFFu, 3, 120},
                      BatchCase{"ThreeMeshesTwoMaterials", 3, 2, 1, 0xFFFFFFFFu, 6, 120},
                      BatchCase{"TwoCameras", 3, 1, 2, 0xFFFFFFFFu, 6, 240},
                      BatchCase{"HalfTheLayersCulled", 3, 1, 1, 0b0101u, 3, 60},
                      BatchCase{"NothingOnTheMask", 3, 1, 1, 0b10000u, 0, 0}),
    [](const ::testing::TestParamInfo<BatchCase>& param) { return std::string(param.param.name); });

class SceneGatherTest : public RendererTest {};

TEST_F(SceneGatherTest, InactiveAndDisabledRenderersAreNotDrawn) {
    auto mesh = primitives::Box({1, 1, 1});
    auto material = MakeMaterial("M", {1, 1, 1});
    AddMeshObject(GetScene(), mesh, material, {0, 0, 0});
    AddMeshObject(GetScene(), mesh, material, {1, 0, 0}).SetActive(false);
    AddMeshObject(GetScene(), mesh, material, {2, 0, 0}).GetComponent<MeshRenderer>()->SetEnabled(false);
    // A null mesh must be skipped without failing, which leaves the first of the four objects as
    // the only one to count.
    AddMeshObject(GetScene(), nullptr, material, {3, 0, 0});
    AddCamera(GetScene(), {0, 6, 0}, {90, 0, 0});
    RenderFrame();
    EXPECT_EQ(Stats().instances, 1);
    EXPECT_EQ(Stats().drawCalls, 1);
}

TEST_F(SceneGatherTest, ShadowMapIsDrawnAgainOnlyWhenACasterMoves) {
    auto mesh = primitives::Box({0.3f, 0.3f, 0.3f});
    auto material = MakeMaterial("M", {1, 1, 1});
    AddMeshObject(GetScene(), mesh, material, {0, 0.2f, 0});
    SceneObject& mover = AddMeshObject(GetScene(), mesh, material, {1, 0.2f, 0});
    AddCamera(GetScene(), {0, 6, 0}, {90, 0, 0});
    Light& light = AddLight(GetScene(), {60, 0, 0});

    RenderFrame();
    // Both boxes share one mesh, so a single instanced draw covers them, here and in each redraw
    // below.
    EXPECT_EQ(Stats().shadowDrawCalls, 1);
    RenderFrame();
    // Nothing changed since the last frame, so the map is kept: no draws and one reuse.
    EXPECT_EQ(Stats().shadowDrawCalls, 0);
    EXPECT_EQ(Stats().shadowMapReuses, 1);

    mover.GetTransform().SetPosition({1, 0.5f, 0});
    RenderFrame();
    EXPECT_EQ(Stats().shadowDrawCalls, 1) << "a moved caster kept its old shadow";

    light.GetTransform().SetRotation(Quat::Euler(50, 20, 0));
    RenderFrame();
    EXPECT_EQ(Stats().shadowDrawCalls, 1) << "a turned light kept the old shadows";
}

}  // namespace
}  // namespace engine::render_test
