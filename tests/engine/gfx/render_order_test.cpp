#include <gtest/gtest.h>

#include "engine/gfx/primitive_meshes.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

class RenderOrderTest : public RendererTest {};

// A camera straight above a 1 m quad filling the middle of the screen.
Camera& CameraAbove(Scene& scene) {
    Camera& camera = AddCamera(scene, {0, 3, 0}, {90, 0, 0});
    camera.backgroundColor = Color::Black();
    return camera;
}

TEST_F(RenderOrderTest, FrontFacesAreDrawnAndBackFacesCulled) {
    // Plane faces +Y, towards the camera above it; the flipped one faces away.
    auto up = primitives::Plane(1.0f);
    AddMeshObject(GetScene(), up, MakeMaterial("Red", {1, 0, 0}), {-0.6f, 0, 0});
    AddMeshObject(GetScene(), up, MakeMaterial("Green", {0, 1, 0}), {0.6f, 0, 0}, Quat::Euler(180, 0, 0));
    CameraAbove(GetScene());
    PixelImage frame = RenderFrame();
    const int y = frame.height / 2;
    Color32 left = PixelAt(frame, frame.width / 2 - 80, y), right = PixelAt(frame, frame.width / 2 + 80, y);
    EXPECT_GT(left.r, 100) << "front face missing";
    EXPECT_EQ(right, Color32(0, 0, 0, 255)) << "back face drawn";
}

TEST_F(RenderOrderTest, CamerasDrawInDepthOrderWithTheirClearFlags) {
    AddMeshObject(GetScene(), primitives::Plane(1.0f), MakeMaterial("White", {1, 1, 1}), {0, 0, 0}, {}, 5);
    // Added first but deeper: draws last, keeping the first camera's colour
    // where it draws nothing.
    Camera& overlay = CameraAbove(GetScene());
    overlay.depth = 1;
    overlay.clearFlags = Camera::Clear::DepthOnly;
    overlay.cullingMask = 1u << 5;
    Camera& base = CameraAbove(GetScene());
    base.depth = 0;
    base.backgroundColor = {0, 0, 1, 1};
    base.cullingMask = 0;

    PixelImage frame = RenderFrame();
    EXPECT_EQ(PixelAt(frame, 5, 5), Color32(0, 0, 255, 255));
    EXPECT_GT(PixelAt(frame, frame.width / 2, frame.height / 2).g, 100);
}

TEST_F(RenderOrderTest, NearerSurfaceHidesFartherOne) {
    AddMeshObject(GetScene(), primitives::Plane(1.0f), MakeMaterial("Near", {1, 0, 0}), {0, 1, 0});
    AddMeshObject(GetScene(), primitives::Plane(1.5f), MakeMaterial("Far", {0, 1, 0}), {0, 0, 0});
    CameraAbove(GetScene());
    PixelImage frame = RenderFrame();
    Color32 centre = PixelAt(frame, frame.width / 2, frame.height / 2);
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.g, 40);
}

}  // namespace
}  // namespace engine::render_test
