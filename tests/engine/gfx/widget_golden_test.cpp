// The presentation layer end to end: real widgets laid out by the canvas
// scaler, drawn over a play picture that a camera renders into a texture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/primitive_meshes.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_draw_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/gfx/golden.h"
#include "tests/engine/gfx/renderer_fixture.h"

namespace engine::render_test {
namespace {

class WidgetGolden : public RendererTest {
protected:
    // Runs before SetUp and the test body. The size is fixed because MatchesGolden refuses a frame
    // whose size differs from the golden's.
    WidgetGolden() { Screen::SetSize(540, 960); }

    RectTransform& Rect(const char* name, Transform& parent, Vec2 position, Vec2 size) {
        // The cast holds because the object was just created with a RectTransform as its
        // transform, which GetTransform hands out as the base type.
        auto& rt = static_cast<RectTransform&>(GetScene().CreateObjectOf<RectTransform>(name, &parent).GetTransform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
    // Returns the component, so a caller can go on to set the fill type and amount.
    Image& Box(const char* name, Transform& parent, Vec2 position, Vec2 size, Color color) {
        Image& image = Rect(name, parent, position, size).GetObject().AddComponent<Image>();
        image.color = color;
        return image;
    }
    Text& Label(const char* name, Transform& parent, Vec2 position, const std::string& text, const char* font) {
        // The box has one fixed size and the text is centred in it, so a longer string does not
        // shift the label.
        Text& label = Rect(name, parent, position, {900, 120}).GetObject().AddComponent<Text>();
        label.text = text;
        label.font = font;
        label.fontSize = 64;
        label.alignment = TextAnchor::MiddleCenter;
        label.color = {0.2f, 0.16f, 0.3f, 1};
        return label;
    }
};

TEST_F(WidgetGolden, PlayPictureWidgetsAndTextsInBothScripts) {
    Scene& scene = GetScene();
    // The play area, rendered into a screen-sized texture.
    auto picture = std::make_shared<Texture>(540, 960, true);
    AddMeshObject(scene, primitives::Plane(8.0f), MakeMaterial("Floor", {0.82f, 0.8f, 0.92f}), {}, {}, 8);
    AddMeshObject(scene, primitives::Superellipsoid({0.5f, 0.4f, 0.5f}, 1.0f, 1.0f, 16, 24),
                  MakeMaterial("Red", {0.9f, 0.2f, 0.2f}, 0.6f), {-1, 0.4f, 1}, {}, 9);
    AddMeshObject(scene, primitives::Torus(0.5f, 0.18f, 32, 16), MakeMaterial("Blue", {0.2f, 0.4f, 0.9f}),
                  {1, 0.2f, -1}, Quat::Euler(10, 0, 0), 9);
    AddLight(scene, {55, -30, 0});
    AddCamera(scene, {0, 8, -1}, {80, 0, 0}, picture).fieldOfView = 45;

    CanvasDrawSource widgets(scene);
    // Takes the place of ui_, which SetUp installed. The source is a local of this test, so it
    // must be taken out again before the test ends.
    renderer_->SetUiSource(&widgets);
    SceneObject& canvasObject = scene.CreateObjectOf<RectTransform>("Canvas");
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();
    Transform& canvas = canvasObject.GetTransform();

    // Created first under the canvas, so the widgets added after it are drawn on top.
    auto& play = static_cast<RectTransform&>(scene.CreateObjectOf<RectTransform>("Play", &canvas).GetTransform());
    play.StretchToParent();
    play.GetObject().AddComponent<RawImage>().texture = picture;

    // Sizes are in canvas units, not pixels: the header is 1080 wide on a screen of 540 pixels,
    // and the scaler makes it fit.
    Box("Header", canvas, {0, 860}, {1080, 200}, {0.25f, 0.45f, 0.85f, 1});
    // The markup colours one word; the white set here replaces Label's dark default for the rest.
    Label("Title", canvas, {0, 860}, "Level 12 <color=#F55443><b>HARD</b></color>", "Default").color = Color::White();
    Label("Japanese", canvas, {0, 620}, "レベルクリア！", "JapaneseFont");

    Image& bar = Box("Bar", canvas, {0, -560}, {800, 60}, {0.3f, 0.75f, 0.35f, 1});
    bar.type = Image::Type::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    // Half of the 800 units, so 400 of the bar's width show.
    bar.fillAmount = 0.5f;
    Image& dial = Box("Dial", canvas, {-300, -760}, {200, 200}, {1, 0.6f, 0.1f, 1});
    dial.type = Image::Type::Filled;
    dial.fillMethod = FillMethod::Radial360;
    // 0.3 of a full turn, so a sector of 108 degrees.
    dial.fillAmount = 0.3f;

    RectTransform& toast = Rect("Toast", canvas, {150, -760}, {600, 160});
    // Set on the parent alone: the panel and the text are opaque themselves, and both must come
    // out half transparent.
    toast.GetObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Box("ToastPanel", toast, {0, 0}, {600, 160}, {0.1f, 0.1f, 0.2f, 1});
    Label("ToastText", toast, {0, 0}, "Half alpha", "Default").color = Color::White();

    RenderFrame();  // the first frame fills the glyph atlas
    // EXPECT_TRUE carries on after a mismatch, so the source is put back below either way.
    EXPECT_TRUE(MatchesGolden(RenderFrame(), "widgets"));
    // The widget source is destroyed when the test body ends, before TearDown runs, so the
    // renderer must not still point at it.
    renderer_->SetUiSource(&ui_);
}

}  // namespace
}  // namespace engine::render_test
