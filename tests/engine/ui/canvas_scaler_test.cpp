/*
 * Sets the screen size, then checks the scale and size a canvas takes and where its children fall
 * in screen pixels; the later tests check how a simulated notch shortens the safe area. Screen and
 * SafeArea are reached through static calls and shared by everything in the process. A resize
 * resets the safe area, and building a draw list applies the notch again. The header test relies
 * on the fixture's own screen, 960 pixels high at half scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas_draw_source.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing_ui;

namespace {

struct ScaleCase {
    int width, height;
    float match;
    float factor;
    Vec2 canvasSize;
    bool expand = false;  // the smaller ratio; match unused
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
    if (c.expand)
        *os << " expanding";
    else
        *os << " match " << c.match;
}

class CanvasScaling : public UiTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScalesTheReferenceResolutionToTheScreen) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    RectTransform& canvas = MakeCanvas("Canvas", 0, c.match);
    // The mode is changed before the scale or any rectangle is read, so the checks below see only
    // the expanding result.
    if (c.expand)
        canvas.GetObject().GetComponent<CanvasScaler>()->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    RectTransform& full = MakeBox("Full", canvas, {30, 40}, {100, 100});
    full.StretchToParent();
    RectTransform& corner = MakeRect("Corner", canvas, {1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1});

    EXPECT_NEAR(canvas.GetObject().GetComponent<Canvas>()->ScaleFactor(), c.factor, 1e-4f);
    EXPECT_NEAR(canvas.Rect().width, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(canvas.Rect().height, c.canvasSize.y, 0.05f);
    // Whatever the scale, a stretched child covers the screen exactly.
    auto corners = full.WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, in pixels.
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
    // And 100 canvas units are 100 × factor pixels.
    auto box = corner.WorldCorners();
    EXPECT_NEAR(box[2].x - box[0].x, 100 * c.factor, 1e-2f);
}

// The reference is 1080 by 1920. On 1080 by 2340 the ratios are 1 and 1.21875: match 0 takes the
// first, match 1 the second, and 0.5 their geometric mean, 1.10397, which makes the canvas 1080 /
// 1.10397 = 978.29 wide. Expanding on 1536 by 2048 takes the smaller of 1.4222 and 1.0667.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    testing::Values(ScaleCase{540, 960, 0, 0.5f, {1080, 1920}}, ScaleCase{540, 960, 0.5f, 0.5f, {1080, 1920}},
                    ScaleCase{540, 960, 1, 0.5f, {1080, 1920}}, ScaleCase{1080, 2340, 0, 1, {1080, 2340}},
                    ScaleCase{1080, 2340, 0.5f, 1.1039701f, {978.29f, 2119.62f}},
                    ScaleCase{1080, 2340, 1, 1.21875f, {886.15f, 1920}},
                    // Expanding keeps the whole reference on a tall phone and on a tablet.
                    ScaleCase{540, 960, 0, 0.5f, {1080, 1920}, true}, ScaleCase{1080, 2400, 0, 1, {1080, 2400}, true},
                    ScaleCase{1536, 2048, 0, 1.0666667f, {1440, 1920}, true}));

class SafeAreaTest : public UiTest {};

TEST_F(SafeAreaTest, SimulatedNotchTakesItsHeightOffTheTop) {
    for (int notch : {0, 90}) {
        SCOPED_TRACE(notch);
        Screen::SetSize(1080, 2340);
        SafeArea::SimulateNotch(notch);
        // The origin is the lower left, so a strip cut off the top changes the height and leaves y
        // at 0: 2340 - 90 = 2250.
        EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, static_cast<float>(2340 - notch)}));
        EXPECT_EQ(Screen::Height() - static_cast<int>(Screen::SafeArea().height), notch);
    }
}

TEST_F(SafeAreaTest, NotchSurvivesAScreenResizeOnTheNextFrameBuilt) {
    SafeArea::SimulateNotch(90);
    Screen::SetSize(720, 1280);  // the window backend resets the safe area
    CanvasDrawSource source(GetScene());
    UiDrawList list;
    // The safe area is checked only after this call, since building the list is what takes the 90
    // pixels off again: 1280 - 90 = 1190.
    source.BuildDrawList(list);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 720, 1190}));
}

// Without a simulated notch, building a frame must not overwrite a safe area that was set
// directly, here one with insets at both ends.
TEST_F(SafeAreaTest, NoSimulationLeavesThePlatformsSafeAreaAlone) {
    Screen::SetSafeArea({0, 40, 540, 880});
    CanvasDrawSource source(GetScene());
    UiDrawList list;
    source.BuildDrawList(list);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 540, 880}));
}

TEST_F(SafeAreaTest, HeaderGrowsIntoTheUnsafeStripAndStaysFlushWithTheTop) {
    for (int notch : {0, 90}) {
        SCOPED_TRACE(notch);
        SafeArea::SimulateNotch(notch);
        RectTransform& canvas = MakeCanvas("Canvas");
        RectTransform& header = MakeRect("Header", canvas, {0, 1}, {1, 1}, {0, 0}, {0, 240}, {0.5f, 1});
        float space = static_cast<float>(Screen::Height()) - Screen::SafeArea().height;
        // With an inset of 0 the top edge stays on the canvas edge and the added height goes
        // downwards. A notch of 90 gives 240 + 90 = 330 units, or 165 pixels at half scale.
        header.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, header.Rect().height + space);
        auto corners = header.WorldCorners();
        EXPECT_NEAR(corners[1].y, 960, 1e-3f);
        // The strip's pixels are added as canvas units.
        EXPECT_NEAR(corners[1].y - corners[0].y, (240 + space) * 0.5f, 1e-3f);
    }
}

}  // namespace
