/*
 * Checks how a UI draw list reaches the screen: blending, clipping, merging of commands and
 * screenshots. The fixture's tests queue quads in ui_.list, render one frame and look at its
 * pixels or at Stats(). The two plain tests at the end do without the fixture and its GL renderer:
 * one drives NullRenderer directly, the other the PNG reader and writer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/null_renderer.h"
#include "engine/gfx/png_file.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

class UiPassTest : public RendererTest {};

TEST_F(UiPassTest, HalfAlphaBlendsStraightOverWhatIsBelow) {
    AddQuad(ui_.list, {0, 0, 540, 960}, {0, 0, 200, 255});
    AddQuad(ui_.list, {100, 100, 100, 100}, {255, 255, 255, 128});
    PixelImage frame = RenderFrame();
    // Straight alpha: 255 × 0.5 + below × 0.5.
    Color32 mixed = PixelAt(frame, 150, 150);
    // Alpha 128 is 128 / 255, about 0.502: red becomes 255 × 0.502 = 128 and blue 128 + 200 ×
    // 0.498 = 228. The tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 228, 2);
    EXPECT_EQ(PixelAt(frame, 250, 150), Color32(0, 0, 200, 255));
}

TEST_F(UiPassTest, ClipRectangleLimitsTheQuad) {
    // Leaves x 100 to 150 of the full-screen quad, so the samples at 120, 90 and 160 fall inside,
    // left and right of it.
    const Rect clip{100, 0, 50, 960};
    AddQuad(ui_.list, {0, 0, 540, 960}, {255, 0, 0, 255}, nullptr, &clip);
    AddQuad(ui_.list, {0, 0, 40, 40}, {0, 255, 0, 255});  // after a clipped one: not clipped
    PixelImage frame = RenderFrame();
    EXPECT_EQ(PixelAt(frame, 120, 480), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(frame, 90, 480), Color32(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(frame, 160, 480), Color32(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(frame, 20, 20), Color32(0, 255, 0, 255));
}

TEST_F(UiPassTest, AdjacentCommandsOfOneTextureShareADraw) {
    auto texture = std::make_shared<Texture>(2, 2);
    // Thirty quads with the texture, then thirty without: two unbroken runs, hence two draws.
    // Alternating them would break the runs.
    for (int i = 0; i < 60; ++i)
        AddQuad(ui_.list, {static_cast<float>(i % 10) * 50, static_cast<float>(i / 10) * 50, 40, 40},
                {255, 255, 255, 255}, i < 30 ? texture : nullptr);
    RenderFrame();
    EXPECT_EQ(Stats().uiDrawCalls, 2);
    EXPECT_EQ(ui_.builds, 1);
}

TEST_F(UiPassTest, ScreenshotIsTheFrameTopRowFirst) {
    AddQuad(ui_.list, {0, 480, 540, 480}, {255, 0, 0, 255});  // upper half red
    PixelImage frame = RenderFrame();
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "pm_screenshot_test.png";
    std::string error;
    ASSERT_TRUE(renderer_->SaveScreenshot(path, error)) << error;
    std::optional<PixelImage> read = ReadPng(path);
    // Removed before the assertion, so the file goes even when it could not be read.
    std::filesystem::remove(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rgba, frame.rgba);
    // Red fills y 480 to 960, so the first byte is 255 only if the top row is stored first.
    EXPECT_EQ(read->rgba[0], 255) << "first row is not the top one";
}

TEST(NullRendererTest, BuildsTheUiButHasNoPixels) {
    NullRenderer renderer;
    FixedUi ui;
    AddQuad(ui.list, {0, 0, 10, 10}, {255, 255, 255, 255});
    renderer.SetUiSource(&ui);
    renderer.Render();
    renderer.Render();
    // One build per Render call: the source is still asked for its list although no pixels come of
    // it.
    EXPECT_EQ(ui.builds, 2);
    EXPECT_TRUE(renderer.ReadPixels().Empty());
    std::string error;
    EXPECT_FALSE(renderer.SaveScreenshot(std::filesystem::temp_directory_path() / "pm_null_shot.png", error));
    EXPECT_FALSE(error.empty());
}

TEST(PngFileTest, MissingOrBrokenFileReadsAsNothing) {
    const std::filesystem::path broken = std::filesystem::temp_directory_path() / "pm_broken.png";
    std::string error;
    ASSERT_TRUE(WritePng(broken, PixelImage{1, 1, {1, 2, 3, 4}}, error)) << error;
    // 20 bytes end inside the PNG header chunk: the signature takes 8, the chunk's length and type
    // 8 more, which leaves 4 of its 13 data bytes.
    std::filesystem::resize_file(broken, 20);
    EXPECT_FALSE(ReadPng(broken));
    std::filesystem::remove(broken);
    // Now the file is missing, which must give the same empty result as the cut one.
    EXPECT_FALSE(ReadPng(broken));
    // The writer is not expected to create folders, so a missing parent makes it fail.
    EXPECT_FALSE(WritePng(std::filesystem::temp_directory_path() / "no_such_dir" / "x.png", PixelImage{1, 1, {1, 2, 3, 4}}, error));
}

}  // namespace
}  // namespace engine::render_test
