// Meshes drawn small are drawn with a lighter copy: fewer triangles, the
// same outline within a cell of the copy's grid, colours and creases kept.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/gfx/mesh_lods.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/render/mesh_simplify.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

float NearestDistance(Vec3 p, const std::vector<Vec3>& points) {
    float best = std::numeric_limits<float>::max();
    for (Vec3 q : points) best = std::min(best, (p - q).Length());
    return best;
}

TEST(SimplifiedMesh, AFineSphereLosesMostTrianglesAndKeepsItsShape) {
    auto sphere = primitives::Superellipsoid({0.25f, 0.25f, 0.25f}, 1, 1, 32, 48);
    const Mesh lighter = SimplifiedMesh(*sphere, 12);
    EXPECT_LT(lighter.indices.size(), sphere->indices.size() / 2);
    EXPECT_GT(lighter.indices.size(), 3u * 100);
    const float cell = 0.5f / 12;
    for (Vec3 p : lighter.positions) EXPECT_NEAR(p.Length(), 0.25f, cell) << "off the surface";
    for (Vec3 p : sphere->positions) EXPECT_LT(NearestDistance(p, lighter.positions), cell * 1.8f) << "a hole";
    for (std::size_t i = 0; i < lighter.positions.size(); ++i)
        EXPECT_GT(Vec3::Dot(lighter.normals[i], lighter.positions[i].Normalized()), 0.9f) << "normals point out";
}

TEST(SimplifiedMesh, ColourBordersAndCreasesStaySharp) {
    // Two boxes of two colours, touching: every corner keeps its own colour
    // and faces keep the normals of their sides.
    Mesh two = *primitives::Box({0.2f, 0.2f, 0.2f}, {1, 0, 0});
    const Mesh blue = *primitives::Box({0.2f, 0.2f, 0.2f}, {0, 0, 1});
    const auto base = static_cast<std::uint32_t>(two.positions.size());
    for (std::size_t i = 0; i < blue.positions.size(); ++i) {
        two.positions.push_back(blue.positions[i] + Vec3{0.2f, 0, 0});
        two.normals.push_back(blue.normals[i]);
        two.colors.push_back(blue.colors[i]);
    }
    for (std::uint32_t i : blue.indices) two.indices.push_back(base + i);
    const Mesh lighter = SimplifiedMesh(two, 4);
    ASSERT_FALSE(lighter.indices.empty());
    for (std::size_t i = 0; i < lighter.positions.size(); ++i) {
        const Color c = lighter.colors[i];
        EXPECT_TRUE(c == Color(1, 0, 0) || c == Color(0, 0, 1)) << "colours mixed";
        const Vec3 n = lighter.normals[i];
        EXPECT_NEAR(std::max({std::abs(n.x), std::abs(n.y), std::abs(n.z)}), 1.0f, 1e-4f) << "a crease rounded off";
    }
}

TEST(SimplifiedMesh, NothingToMergeGivesTheMeshBack) {
    Mesh empty;
    EXPECT_TRUE(SimplifiedMesh(empty, 8).indices.empty());
    const auto box = primitives::Box({1, 1, 1});
    EXPECT_EQ(SimplifiedMesh(*box, 8).indices.size(), box->indices.size()) << "a box is as light as it gets";
}

class MeshLodTest : public RendererTest {};

// The same finely cut ball near the camera and far from it: only the far
// one, small on the screen, is drawn lighter, and it still covers a disc.
TEST_F(MeshLodTest, OnlyWhatIsDrawnSmallIsDrawnLighter) {
    auto ball = primitives::Superellipsoid({0.25f, 0.25f, 0.25f}, 1, 1, 64, 96);
    auto material = MakeMaterial("Ball", {1, 0, 0});
    SceneObject& near = AddMeshObject(GetScene(), ball, material, {0, 0, 3});
    Camera& camera = AddCamera(GetScene(), {0, 0, 0}, {0, 0, 0});
    camera.backgroundColor = {0, 0, 0, 1};
    RenderFrame();
    const int fullTriangles = Stats().triangles;
    EXPECT_EQ(Stats().lighterMeshes, 0);

    // Far enough that the ball spans well under kLighterBelowPixels.
    const float across = MeshLods::kLighterBelowPixels * 0.6f;
    const float distance = 0.5f * 960 / (across * 2 * std::tan(30.0f * 3.14159265f / 180));
    near.GetTransform().SetPosition({0, 0, distance});
    const PixelImage far = RenderFrame();
    EXPECT_EQ(Stats().lighterMeshes, 1);
    EXPECT_LT(Stats().triangles, fullTriangles * 6 / 10);
    int covered = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) covered += PixelAt(far, x, y).r > 40;
    const float disc = 3.14159265f * across * across / 4;
    EXPECT_NEAR(covered, disc, disc * 0.1f) << "the lighter ball covers the disc the ball would";
}

}  // namespace
}  // namespace engine::render_test
