// A camera drawing into a texture draws only when its picture would change;
// in between the texture keeps the picture and the screen shows the same.
#include <gtest/gtest.h>

#include <functional>

#include "engine/gfx/primitive_meshes.h"
#include "engine/render/picture_changes.h"
#include "engine/render/screen.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

// What the changes below act on.
struct Stage {
    // The raw pointers borrow objects that live in the scene, while the material and target are
    // shared with the objects that use them, so a change made through the stage reaches what is
    // drawn.
    Scene* scene = nullptr;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> target;
    SceneObject* item = nullptr;
    SceneObject* hidden = nullptr;
    Camera* camera = nullptr;
    Light* light = nullptr;
};

// Two items on layer 0 and one on layer 5, which the camera does not draw
// and which casts no shadow, seen from above into a texture shown over the
// whole screen.
class KeptPictureTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        stage.scene = &GetScene();
        // Shared by the item and the hidden object, so recolouring it touches both.
        stage.material = MakeMaterial("Item", {0.8f, 0.3f, 0.2f});
        auto mesh = primitives::Box({0.6f, 0.6f, 0.6f});
        stage.item = &AddMeshObject(GetScene(), mesh, stage.material, {-0.6f, 0, 0});
        AddMeshObject(GetScene(), primitives::Box({0.4f, 0.4f, 0.4f}), MakeMaterial("Other", {0.2f, 0.6f, 0.9f}),
                      {0.6f, 0, 0.3f});
        stage.hidden = &AddMeshObject(GetScene(), mesh, stage.material, {0, 0, -0.8f}, {}, 5);
        // The culling mask alone would not do: a shadow cast by the unseen item could still fall
        // into the picture, and moving the item would then rightly cause a redraw.
        stage.hidden->GetComponent<MeshRenderer>()->castShadows = false;
        stage.target = std::make_shared<Texture>(128, 128, true);
        stage.camera = &AddCamera(GetScene(), {0, 4, 0}, {90, 0, 0}, stage.target);
        // Clears bit 5 and leaves the other layers visible.
        stage.camera->cullingMask = ~(1u << 5);
        stage.light = &AddLight(GetScene(), {60, 20, 0});
        // Puts the texture on the screen, so comparing whole frames also compares what the texture
        // holds.
        AddQuad(ui_.list, {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                {255, 255, 255, 255}, stage.target);
    }

    Stage stage;
};

TEST_F(KeptPictureTest, AStillSceneIsDrawnOnceAndShownTheSameAfterwards) {
    const PixelImage first = RenderFrame();
    EXPECT_EQ(Stats().cameras, 1);
    EXPECT_EQ(Stats().picturesKept, 0);
    // Several frames in a row, since a kept picture must stay kept and not merely skip one redraw.
    for (int frame = 0; frame < 3; ++frame) {
        const PixelImage kept = RenderFrame();
        EXPECT_EQ(Stats().cameras, 0);
        EXPECT_EQ(Stats().picturesKept, 1);
        // Scene and UI draws are counted apart, so this can be zero while the UI count is not.
        EXPECT_EQ(Stats().drawCalls, 0);
        EXPECT_GT(Stats().uiDrawCalls, 0) << "the UI is composed over the kept picture every frame";
        EXPECT_EQ(kept.rgba, first.rgba);
    }
}

TEST_F(KeptPictureTest, ACameraSwitchedOffAndOnKeepsItsPictureUnlessAnotherDrewOverIt) {
    const PixelImage first = RenderFrame();
    stage.camera->SetEnabled(false);
    // With its only camera off, nothing draws into the texture, so the picture is still valid when
    // the camera returns.
    RenderFrame();
    stage.camera->SetEnabled(true);
    EXPECT_EQ(RenderFrame().rgba, first.rgba);
    EXPECT_EQ(Stats().picturesKept, 1);

    Camera& other = AddCamera(GetScene(), {0, 3, 1}, {70, 0, 0}, stage.target);
    // No frame is rendered between adding the other camera and switching this one off, so the next
    // frame holds the other camera's view alone.
    stage.camera->SetEnabled(false);
    RenderFrame();
    EXPECT_EQ(Stats().cameras, 1) << "the other camera draws into the same texture";
    other.SetEnabled(false);
    stage.camera->SetEnabled(true);
    // The stage camera itself has not changed since its last picture. Only the overwritten texture
    // calls for a redraw, which must give the first image again.
    EXPECT_EQ(RenderFrame().rgba, first.rgba);
    EXPECT_EQ(Stats().cameras, 1) << "its picture was drawn over";
}

// One row of the table below: a change to the stage and whether the next frame must draw the
// camera again. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits.
struct Change {
    const char* name;
    std::function<void(Stage&)> apply;
    bool redraws;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the
    // object's raw bytes.
    friend void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PictureChangeTest : public KeptPictureTest, public ::testing::WithParamInterface<Change> {};

TEST_P(PictureChangeTest, DrawsAgainExactlyWhenThePictureWouldChange) {
    RenderFrame();
    RenderFrame();
    // The first frame draws and the second keeps. Without this settled state, a redraw after the
    // change could not be put down to the change.
    ASSERT_EQ(Stats().picturesKept, 1);
    GetParam().apply(stage);
    RenderFrame();
    // The camera count is 1 if the picture was drawn again and 0 if it was kept. The frame after
    // that must keep it in both cases, so a change costs one redraw and not one per frame.
    EXPECT_EQ(Stats().cameras, GetParam().redraws ? 1 : 0);
    RenderFrame();
    EXPECT_EQ(Stats().picturesKept, 1) << "still again, kept again";
}

// Each row runs as a test of its own on a freshly built stage, so changes do not add up. The rows
// expecting false guard against redrawing too often, the others against showing a stale picture.
// AnotherPassChanged leaves the stage alone and asks for the redraw through MarkPicturesChanged,
// and TargetSampledOtherwise picks 1 or 4 so that the value differs whatever it was before.
INSTANTIATE_TEST_SUITE_P(
    Changes, PictureChangeTest,
    ::testing::Values(
        Change{"ItemMoved", [](Stage& s) { s.item->GetTransform().Translate({0, 0, 0.01f}); }, true},
        Change{"ItemTurned", [](Stage& s) { s.item->GetTransform().Rotate({0, 5, 0}); }, true},
        Change{"ItemGrown", [](Stage& s) { s.item->GetTransform().SetLocalScale({1.1f, 1.1f, 1.1f}); }, true},
        Change{"ItemHidden", [](Stage& s) { s.item->SetActive(false); }, true},
        Change{"ItemAdded",
               [](Stage& s) {
                   // Reuses the item's material and leaves the layer at its default, which the
                   // camera's mask lets through.
                   AddMeshObject(*s.scene, primitives::Box({0.2f, 0.2f, 0.2f}), s.material, {0, 0, 0.8f});
               },
               true},
        Change{"MeshSwapped",
               [](Stage& s) { s.item->GetComponent<MeshFilter>()->mesh = primitives::Box({0.5f, 0.7f, 0.5f}); },
               true},
        Change{"MaterialRecoloured", [](Stage& s) { s.material->color = {0.9f, 0.9f, 0.2f, 1}; }, true},
        Change{"MaterialShadedFlat", [](Stage& s) { s.material->shading = Material::Shading::Flat; }, true},
        Change{"MaterialGlossier", [](Stage& s) { s.material->SetFloat("gloss", 0.8f); }, true},
        Change{"MaterialTextured",
               [](Stage& s) { s.material->texture = std::make_shared<Texture>(4, 4); }, true},
        Change{"CameraMoved", [](Stage& s) { s.camera->GetTransform().Translate({0, 0.1f, 0}); }, true},
        Change{"CameraWidened", [](Stage& s) { s.camera->fieldOfView = 70; }, true},
        Change{"BackgroundChanged", [](Stage& s) { s.camera->backgroundColor = {1, 0, 0, 1}; }, true},
        Change{"TargetResized", [](Stage& s) { s.target->Resize(96, 160); }, true},
        Change{"TargetSampledOtherwise",
               [](Stage& s) { s.target->antiAliasing = s.target->antiAliasing > 1 ? 1 : 4; }, true},
        Change{"LightTurned", [](Stage& s) { s.light->GetTransform().Rotate({5, 0, 0}); }, true},
        Change{"LightDimmed", [](Stage& s) { s.light->intensity = 0.5f; }, true},
        Change{"AnotherPassChanged", [](Stage&) { MarkPicturesChanged(); }, true},
        Change{"UnseenItemMoved", [](Stage& s) { s.hidden->GetTransform().Translate({0.1f, 0, 0}); }, false},
        Change{"NothingChanged", [](Stage&) {}, false}),
    [](const ::testing::TestParamInfo<Change>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine::render_test
