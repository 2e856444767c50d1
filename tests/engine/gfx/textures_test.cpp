#include <gtest/gtest.h>

#include "engine/gfx/primitive_meshes.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

class TexturesTest : public RendererTest {};

void Fill(Texture& texture, Color32 c) {
    auto& px = texture.MutablePixels();
    for (std::size_t i = 0; i < px.size(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
}

TEST_F(TexturesTest, ImageIsUploadedOnceAndAgainWhenItsVersionChanges) {
    auto texture = std::make_shared<Texture>(8, 8);
    Fill(*texture, {255, 0, 0, 255});
    AddQuad(ui_.list, {0, 0, 540, 960}, {255, 255, 255, 255}, texture);

    PixelImage frame = RenderFrame();
    EXPECT_EQ(PixelAt(frame, 270, 480), Color32(255, 0, 0, 255));
    EXPECT_EQ(Stats().textureUploads, 1);

    RenderFrame();
    EXPECT_EQ(Stats().textureUploads, 0) << "unchanged texture uploaded again";

    // A growing font atlas changes size as well as content.
    texture->Resize(16, 4);
    // Filled after the resize so that all the new texels are covered. 16 by 4 holds 64 texels just
    // as 8 by 8 does, so the byte count alone would not show the change.
    Fill(*texture, {0, 0, 255, 255});
    frame = RenderFrame();
    // The resize and the fill both come before the frame, so together they cost one upload.
    EXPECT_EQ(Stats().textureUploads, 1);
    EXPECT_EQ(PixelAt(frame, 270, 480), Color32(0, 0, 255, 255));
    // Looks near a corner too, as a wrongly sized image could still be right in the middle.
    EXPECT_EQ(PixelAt(frame, 2, 2), Color32(0, 0, 255, 255));
}

TEST_F(TexturesTest, ImageTopRowShowsAtTheTopOfItsQuad) {
    auto texture = std::make_shared<Texture>(1, 2);
    auto& px = texture->MutablePixels();
    const std::uint8_t rows[8] = {255, 0, 0, 255, 0, 0, 255, 255};  // red above blue
    std::copy(rows, rows + 8, px.begin());
    AddQuad(ui_.list, {0, 0, 540, 960}, {255, 255, 255, 255}, texture);
    PixelImage frame = RenderFrame();
    // Both samples lie 20 pixels from an outer edge, well away from the middle where the two rows
    // meet.
    EXPECT_EQ(PixelAt(frame, 270, 940), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(frame, 270, 20), Color32(0, 0, 255, 255));
}

TEST_F(TexturesTest, RenderTargetFollowsItsTextureSize) {
    auto target = std::make_shared<Texture>(64, 64, true);
    Camera& camera = AddCamera(GetScene(), {0, 5, 0}, {90, 0, 0}, target);
    camera.backgroundColor = {1, 0, 0, 1};
    AddQuad(ui_.list, {0, 0, 540, 960}, {255, 255, 255, 255}, target);
    PixelImage frame = RenderFrame();
    EXPECT_EQ(PixelAt(frame, 270, 480), Color32(255, 0, 0, 255));

    // Smaller and of another shape: the whole target must be the new one,
    // not a corner of the old.
    target->Resize(32, 16);
    // A new colour, so that anything left from the first frame would show.
    camera.backgroundColor = {0, 1, 0, 1};
    frame = RenderFrame();
    for (auto [x, y] : {std::pair{2, 2}, {537, 2}, {2, 957}, {537, 957}, {270, 480}})
        EXPECT_EQ(PixelAt(frame, x, y), Color32(0, 255, 0, 255)) << "at " << x << ", " << y;
    // The camera's own size comes from its target, not from the screen.
    EXPECT_EQ(camera.PixelWidth(), 32);
}

// A square turned on the floor, drawn into a target the size of the screen
// with and without multisampling: every pixel is floor or square when there
// is none; with four samples the edge pixels take blends of both.
TEST_F(TexturesTest, MultisampledTargetSmoothsEdges) {
    auto countBlends = [&](int samples) {
        Scene& scene = GetScene();
        for (SceneObject* object : scene.RootObjects())
            scene.DestroyImmediate(*object);
        auto target = std::make_shared<Texture>(540, 960, true);
        target->antiAliasing = samples;
        Camera& camera = AddCamera(scene, {0, 5, 0}, {90, 0, 0}, target);
        camera.backgroundColor = {0, 0, 0, 1};
        AddMeshObject(scene, primitives::Plane(2), MakeMaterial("Square", Color::White()), {0, 0, 0},
                      Quat::Euler(0, 30, 0));
        ui_.list.Clear();
        AddQuad(ui_.list, {0, 0, 540, 960}, {255, 255, 255, 255}, target);
        PixelImage frame = RenderFrame();
        const Color32 square = PixelAt(frame, 270, 480);
        EXPECT_GT(square.r, 100);
        int blends = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const Color32 c = PixelAt(frame, x, y);
                blends += c.r > 8 && c.r + 8 < square.r;
            }
        return blends;
    };
    EXPECT_EQ(countBlends(1), 0);
    EXPECT_GT(countBlends(4), 300);  // along all four edges of a 200-pixel square
}

// Drawn at a fraction of its size, a target shows the same scene stretched
// to it: the camera's pixels, and the rays through them, do not move.
TEST_F(TexturesTest, ATargetDrawnAtAFractionOfItsSizeShowsTheSameScene) {
    auto target = std::make_shared<Texture>(540, 960, true);
    Camera& camera = AddCamera(GetScene(), {0, 6, 0}, {90, 0, 0}, target);
    camera.backgroundColor = {0, 0, 1, 1};
    AddMeshObject(GetScene(), primitives::Box({1, 0.1f, 1}), MakeMaterial("Red", {1, 0, 0}), {0.6f, 0, 0});
    AddQuad(ui_.list, {0, 0, 540, 960}, {255, 255, 255, 255}, target);
    const PixelImage full = RenderFrame();
    const Vec3 boxOnScreen = camera.WorldToScreenPoint({0.6f, 0.05f, 0});
    for (float scale : {0.75f, 0.5f}) {
        target->SetRenderScale(scale);
        const PixelImage scaled = RenderFrame();
        EXPECT_EQ(Stats().cameras, 1) << "a new scale is a new picture";
        EXPECT_EQ(target->RenderWidth(), static_cast<int>(540 * scale + 0.5f));
        EXPECT_EQ(camera.PixelWidth(), 540);
        EXPECT_EQ(camera.WorldToScreenPoint({0.6f, 0.05f, 0}), boxOnScreen);
        const Color32 box = PixelAt(scaled, static_cast<int>(boxOnScreen.x), static_cast<int>(boxOnScreen.y));
        EXPECT_GT(box.r, 100);
        EXPECT_LT(box.b, 20);
        EXPECT_EQ(PixelAt(scaled, 20, 20), PixelAt(full, 20, 20)) << "the background, flat, is the same";
        // The box's left edge lands where it did, give or take a scaled pixel.
        int fullEdge = 0, scaledEdge = 0;
        for (int x = 0; x < 540; ++x) {
            if (!fullEdge && PixelAt(full, x, 480).r > 128) fullEdge = x;
            if (!scaledEdge && PixelAt(scaled, x, 480).r > 128) scaledEdge = x;
        }
        EXPECT_NEAR(scaledEdge, fullEdge, 2.0f / scale) << "at scale " << scale;
    }
}

TEST_F(TexturesTest, CameraWithoutTargetDrawsToTheScreen) {
    Camera& camera = AddCamera(GetScene(), {0, 5, 0}, {90, 0, 0});
    camera.backgroundColor = {0, 0, 1, 1};
    // The scene has no meshes and the UI list is empty, so the clear colour is all there is to
    // see.
    PixelImage frame = RenderFrame();
    EXPECT_EQ(PixelAt(frame, 10, 10), Color32(0, 0, 255, 255));
}

}  // namespace
}  // namespace engine::render_test
