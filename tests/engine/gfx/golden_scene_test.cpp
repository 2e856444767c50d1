#include <gtest/gtest.h>

#include "engine/gfx/primitive_meshes.h"
#include "engine/render/screen.h"
#include "tests/engine/gfx/golden.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

// Top row red, bottom row blue, so the golden shows which way up images land.
std::shared_ptr<Texture> OrientationTexture() {
    auto texture = std::make_shared<Texture>(4, 4);
    auto& px = texture->MutablePixels();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Four bytes per texel, with row 0 being the top row of the image as shown.
            std::uint8_t* p = &px[(y * 4 + x) * 4];
            const bool check = (x + y) % 2 == 0;
            // The inner rows are a grey checker of 240 and 60. The edge rows fix two channels and
            // leave the third to the checker: texel (0, 0) is 230, 40, 240 and (1, 0) is 230, 40,
            // 60.
            p[0] = y == 0 ? 230 : (check ? 240 : 60);
            p[1] = y == 3 || y == 0 ? 40 : (check ? 240 : 60);
            p[2] = y == 3 ? 230 : (check ? 240 : 60);
            p[3] = 255;
        }
    return texture;
}

// The play area as the game shows it: items on a floor, seen from above by a
// camera drawing into a screen-sized texture that a full-screen UI quad
// shows, with HUD-like quads on top.
class GoldenSceneTest : public RendererTest {
protected:
    void BuildScene() {
        Scene& scene = GetScene();
        floor_ = MakeMaterial("Floor", {0.78f, 0.72f, 0.62f});
        AddMeshObject(scene, primitives::Plane(6.0f), floor_, {0, 0, 0}, {}, 8);
        AddMeshObject(scene, primitives::Superellipsoid({0.3f, 0.3f, 0.3f}, 1, 1, 16, 24),
                      MakeMaterial("Ball", {0.9f, 0.25f, 0.2f}, 0.8f), {-0.7f, 0.3f, 0.6f}, {}, 9);
        AddMeshObject(scene, primitives::Superellipsoid({0.35f, 0.2f, 0.25f}, 0.3f, 0.3f, 16, 24),
                      MakeMaterial("Brick", {0.3f, 0.75f, 0.35f}), {0.6f, 0.2f, 0.7f}, Quat::Euler(0, 30, 0), 9);
        AddMeshObject(scene, primitives::Torus(0.3f, 0.1f, 32, 12), MakeMaterial("Ring", {0.25f, 0.45f, 0.9f}, 0.5f),
                      {-0.5f, 0.1f, -0.7f}, Quat::Euler(0, 0, 0), 9);
        AddMeshObject(scene, primitives::Box({0.4f, 0.4f, 0.4f}), MakeMaterial("Crate", {0.95f, 0.8f, 0.2f}),
                      {0.6f, 0.35f, -0.6f}, Quat::Euler(20, 45, 0), 9);
        AddLight(scene, {55, -30, 0});
        target_ = std::make_shared<Texture>(Screen::Width(), Screen::Height(), true);
        Camera& camera = AddCamera(scene, {0, 5.5f, -1.6f}, {75, 0, 0}, target_);
        camera.fieldOfView = 40;
        camera.backgroundColor = {0.1f, 0.1f, 0.12f, 1};

        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        AddQuad(ui_.list, {0, 0, w, h}, {255, 255, 255, 255}, target_);
        AddQuad(ui_.list, {0, h - 90, w, 90}, {40, 60, 120, 255});             // header bar
        AddQuad(ui_.list, {20, 20, 120, 120}, {255, 255, 255, 255}, OrientationTexture());
        AddQuad(ui_.list, {160, 20, 120, 120}, {255, 200, 0, 255});
        AddQuad(ui_.list, {100, 400, 340, 160}, {255, 255, 255, 128});         // half alpha
        const Rect clip{300, 20, 60, 120};
        AddQuad(ui_.list, {300, 20, 220, 120}, {200, 40, 200, 255}, nullptr, &clip);
    }
    std::shared_ptr<Texture> target_;
    std::shared_ptr<Material> floor_;
};

TEST_F(GoldenSceneTest, PlayAreaThroughRenderTextureUnderHud) {
    BuildScene();
    PixelImage frame = RenderFrame();
    // Asserted so that a wrong size ends the test before the comparison.
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    EXPECT_TRUE(MatchesGolden(frame, "play_area"));
}

// A floor of cells x cells tiles, as the game's is, each tile two triangles.
std::shared_ptr<Mesh> TiledFloor(float size, int cells) {
    auto mesh = std::make_shared<Mesh>();
    const float step = size / static_cast<float>(cells), h = size * 0.5f;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            mesh->positions.push_back({-h + step * static_cast<float>(x), 0, -h + step * static_cast<float>(z)});
            mesh->normals.push_back(Vec3::Up());
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const auto a = static_cast<std::uint32_t>(z * (cells + 1) + x), b = a + 1,
                       c = a + static_cast<std::uint32_t>(cells + 1), d = c + 1;
            mesh->indices.insert(mesh->indices.end(), {a, c, d, a, d, b});
        }
    mesh->RecalculateBounds();
    return mesh;
}

int Difference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The cheap shading of a floor gives the lit one's colours (its sheen, per
// tile corner, is off by a few levels at most) and the same shadows, whose
// soft edges, from two taps instead of four, are a little narrower.
TEST_F(GoldenSceneTest, AFlatShadedFloorLooksLikeALitOne) {
    BuildScene();
    GetScene().FindObjectsOfType<MeshFilter>().front()->mesh = TiledFloor(6.0f, 12);
    floor_->SetFloat("gloss", 0.2f);
    Light& light = *GetScene().FindObjectsOfType<Light>().front();
    light.castsContactShadows = false;
    const PixelImage unshadowed = RenderFrame();
    light.castsContactShadows = true;
    const PixelImage lit = RenderFrame();
    floor_->shading = Material::Shading::Flat;
    const PixelImage flat = RenderFrame();
    int worstInLight = 0, shadowed = 0, shadowedAlike = 0;
    for (int y = 165; y < 855; ++y)
        for (int x = 5; x < 535; ++x) {
            bool nearShadow = false;
            for (int dy = -3; dy <= 3 && !nearShadow; ++dy)
                for (int dx = -3; dx <= 3 && !nearShadow; ++dx)
                    nearShadow = Difference(PixelAt(lit, x + dx, y + dy), PixelAt(unshadowed, x + dx, y + dy)) > 2;
            const int d = Difference(PixelAt(lit, x, y), PixelAt(flat, x, y));
            if (!nearShadow) {
                worstInLight = std::max(worstInLight, d);
            } else if (Difference(PixelAt(lit, x, y), PixelAt(unshadowed, x, y)) > 20) {
                ++shadowed;
                shadowedAlike += d <= 12;
            }
        }
    EXPECT_LE(worstInLight, 4) << "the flat floor's light or sheen is off";
    ASSERT_GT(shadowed, 1000);
    EXPECT_GT(shadowedAlike, shadowed * 9 / 10) << "the shadows fall as they do on the lit floor";
}

}  // namespace
}  // namespace engine::render_test
