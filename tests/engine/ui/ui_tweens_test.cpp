/*
 * Runs widget tweens through real engine frames and reads the widgets' fields halfway, at the end,
 * and after the widget is destroyed. The fixture's driver supplies the frames, and a TweenRunner
 * built on the same engine advances the tweens.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing_ui;

namespace {

class UiTweensTest : public UiTest {
protected:
    // Declared in the derived fixture, so it is built after the engine it refers to and destroyed
    // before it.
    TweenRunner runner_{engine_};
};

TEST_F(UiTweensTest, WidgetValuesReachTheirEndsLinearly) {
    RectTransform& canvas = MakeCanvas("Canvas");
    SceneObject& popup = MakeBox("Popup", canvas, {0, 0}, {400, 400}).GetObject();
    CanvasGroup& group = popup.AddComponent<CanvasGroup>();
    // The alpha and the fill amount start at 0, so that a tween to 1 has a distance to cover.
    group.alpha = 0;
    Image& meter = popup.AddComponent<Image>();
    meter.fillAmount = 0;
    Text& label = MakeBox("Label", popup.GetTransform(), {0, 0}, {200, 50}).GetObject().AddComponent<Text>();
    Outline& outline = label.GetObject().AddComponent<Outline>();

    UiTweens::Fade(group, 1, 0.5f).SetEase(Ease::Linear);
    UiTweens::FillAmount(meter, 1, 0.5f).SetEase(Ease::Linear);
    UiTweens::ColorTo(label, Color{1, 1, 1, 0}, 0.5f).SetEase(Ease::Linear);
    UiTweens::FadeEffect(outline, 0, 0.5f).SetEase(Ease::Linear);
    // Ten frames of 0.05 s fill the 0.5 s duration, so one frame moves a value by a tenth of its
    // way. The tolerance of 0.11 allows a lead or lag of one frame around the halfway value.
    driver_.SetFrameSeconds(0.05);
    RunFrames(5);
    EXPECT_NEAR(group.alpha, 0.5f, 0.11f);
    EXPECT_NEAR(meter.fillAmount, 0.5f, 0.11f);
    EXPECT_NEAR(label.color.a, 0.5f, 0.11f);
    // The outline is expected to fade from an alpha of 0.5, so halfway is 0.25 and one frame is
    // worth 0.05.
    EXPECT_NEAR(outline.effectColor.a, 0.25f, 0.06f);
    // Eleven frames in all, one more than the duration needs. The ends are then compared without a
    // wide tolerance: a finished tween must land on its target.
    RunFrames(6);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(meter.fillAmount, 1);
    EXPECT_FLOAT_EQ(label.color.a, 0);
    EXPECT_FLOAT_EQ(outline.effectColor.a, 0);
}

TEST_F(UiTweensTest, DestroyingTheWidgetEndsItsTweenSilently) {
    RectTransform& canvas = MakeCanvas("Canvas");
    SceneObject& toast = MakeBox("Toast", canvas, {0, 0}, {400, 100}).GetObject();
    UiTweens::Fade(toast.AddComponent<CanvasGroup>(), 0, 1);
    RunFrames(2);
    GetScene().Destroy(toast);
    // The runner gets frames after the destruction in which to drop the tween; none may remain
    // active.
    RunFrames(3);
    EXPECT_EQ(runner_.ActiveCount(), 0u);
}

}  // namespace
