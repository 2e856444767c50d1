/*
 * Checks UIUtil's screen, canvas and rectangle helpers on small scenes built by hand. Cases set
 * the screen size, add canvases, boxes or a camera to the engine's scene, and compare a helper's
 * answer with one worked out from proportions, sorting orders or corners. The screen size is
 * shared beyond a single case, so the fixture sets it back to 540 x 960 when it goes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log_capture.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/util/ui_util.h"

using namespace engine;

namespace game {
namespace {

class ScreenHelpers : public testing::Test {
protected:
    ~ScreenHelpers() override { Screen::SetSize(540, 960); }
    Canvas& MakeCanvas(const char* name, int order) {
        SceneObject& object = engine_.GetScene().CreateObjectOf<RectTransform>(name);
        // Width and height weigh the same on these canvases; the GetScaleFactor check relies on
        // it.
        object.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = order;
        return canvas;
    }
    RectTransform& Rect(Canvas& canvas, Vec2 size, Vec2 pivot) {
        // The cast holds because CreateObjectOf<RectTransform> made the object with that kind of
        // transform.
        auto& rect = static_cast<RectTransform&>(
            engine_.GetScene().CreateObjectOf<RectTransform>("Box", &canvas.GetTransform()).GetTransform());
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        return rect;
    }

    ManualClock clock_;
    Engine engine_{&clock_};
};

TEST_F(ScreenHelpers, LongAndShortScreensAreToldByTheirProportions) {
    struct Case {
        int w, h;
        bool isLong, isShort;
    };
    // Height over width: 1.78 and 1.6 are neither, 2.17 is long, 1.33 and 1.5 are short. So 1.5
    // still counts as short and 1.6 no longer does.
    for (const Case& c : {Case{1080, 1920, false, false}, Case{1080, 2340, true, false}, Case{1536, 2048, false, true},
                          Case{1000, 1500, false, true}, Case{1200, 1920, false, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        EXPECT_EQ(UIUtil::IsLongScreen(), c.isLong);
        EXPECT_EQ(UIUtil::IsShortScreen(), c.isShort);
    }
    EXPECT_FALSE(UIUtil::IsIPhoneX());
}

TEST_F(ScreenHelpers, ScaleFactorsWeighWidthAgainstHeight) {
    Screen::SetSize(1500, 1334);
    EXPECT_FLOAT_EQ(UIUtil::ScaleFactor(0), 0.5f);
    EXPECT_FLOAT_EQ(UIUtil::ScaleFactor(1), 1.0f);
    // Halfway between 0.5 and 1 is their geometric mean, about 0.707, not the average 0.75.
    EXPECT_NEAR(UIUtil::ScaleFactor(0.5f), std::sqrt(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(UIUtil::ScaleFactor(7), 1.0f);  // weights beyond the ends count as the ends
    Screen::SetSize(540, 1920);
    MakeCanvas("PopCanvas", 3);
    EXPECT_NEAR(UIUtil::GetScaleFactor("PopCanvas"), std::sqrt(0.5f), 1e-6f);
    LogCapture log;
    // An unknown name is no failure for the caller: it gets a neutral factor of 1, and the log
    // names the canvas.
    EXPECT_EQ(UIUtil::GetScaleFactor("NoCanvas"), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoCanvas"));
}

TEST_F(ScreenHelpers, TheFrontCanvasIsTheFirstOfTheHighestOrder) {
    // With no canvas in the scene the answer is null, so callers have to be ready for it.
    EXPECT_EQ(UIUtil::GetFrontCanvas(), nullptr);
    MakeCanvas("Home", 1);
    Canvas& first = MakeCanvas("Pop", 5);
    // Ties with "Pop" at order 5; the canvas made first has to win.
    MakeCanvas("Other", 5);
    MakeCanvas("Level", 0);
    EXPECT_EQ(UIUtil::GetFrontCanvas(), &first);
}

TEST_F(ScreenHelpers, RectanglePointsFollowThePivot) {
    Screen::SetSize(1080, 1920);
    Canvas& canvas = MakeCanvas("Canvas", 0);
    // With the pivot in the lower left corner the box's position is not its centre, so a helper
    // that just returned the position would fail below.
    RectTransform& box = Rect(canvas, {200, 100}, {0, 0});
    box.SetAnchoredPosition({10, 20});
    auto corners = box.WorldCorners();  // lower left, upper left, upper right, lower right
    // Corners 0 and 2 are opposite, so their mean is the centre; 1 and 2 end the upper edge, so
    // theirs is its middle.
    EXPECT_EQ(UIUtil::GetCenterPosition(box.GetObject()), (corners[0] + corners[2]) * 0.5f);
    EXPECT_EQ(UIUtil::GetTopPosition(box.GetObject()), (corners[1] + corners[2]) * 0.5f);
    EXPECT_EQ(UIUtil::CountStr(3), "x3");
    LogCapture log;
    UIUtil::DebugResolution();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "canvas 1080"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "screen 1080 1920"));
}

TEST_F(ScreenHelpers, AWorldPointLandsInCanvasUnitsFromTheLowerLeft) {
    Screen::SetSize(540, 960);
    Canvas& canvas = MakeCanvas("Canvas", 0);
    SceneObject& eye = engine_.GetScene().CreateObject("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    // The camera is left where it was created, and the point lies straight ahead of it, so it
    // falls on the middle of the screen. Measured from the lower left that is half the canvas's
    // size; measured from the centre it would be 0, 0.
    const Vec2 middle = UIUtil::WorldToCanvasPosition(static_cast<RectTransform&>(canvas.GetTransform()), camera,
                                                      {0, 0, 10});
    // Written with its namespace because the fixture's own Rect method hides the type's name here.
    const engine::Rect size = static_cast<RectTransform&>(canvas.GetTransform()).Rect();
    EXPECT_NEAR(middle.x, size.width / 2, 1e-3f);
    EXPECT_NEAR(middle.y, size.height / 2, 1e-3f);
}

}  // namespace
}  // namespace game
