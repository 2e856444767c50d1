/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size into a rectangle on
 * the screen, and how it reads them back. A table of layouts covers rectangles that are placed
 * once; the single tests then change a rectangle, its parent or the parent's size and read the
 * corners again. Positions go in as canvas units while corners come out in screen pixels, so
 * expected corners pass through HalfScale or are written already halved. Corners 0 to 3 run lower
 * left, upper left, upper right, lower right.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing_ui;

namespace {

// Both axes use EXPECT, so a wrong x does not hide a wrong y. The tolerance is in the unit of the
// arguments: pixels for corners, canvas units for offsets and positions.
void ExpectNear(Vec2 got, Vec2 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

Vec2 Xy(Vec3 v) { return {v.x, v.y}; }

// localRect is measured from the pivot, so a 100 x 50 box with its pivot in the middle starts at
// -50, -25. lowerLeft is that same corner measured from the canvas instead.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect localRect;      // canvas units
    Vec2 lowerLeft;      // canvas units from the canvas's lower left
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
// without it the struct would be dumped as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RectLayout : public UiTest, public testing::WithParamInterface<LayoutCase> {};

// The reference canvas is 1080 x 1920 units drawn at half scale on 540 x 960.
TEST_P(RectLayout, PlacesTheRectangleByAnchorsPivotAndSize) {
    const LayoutCase& c = GetParam();
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& rt = MakeRect("Box", canvas, c.anchorMin, c.anchorMax, c.position, c.sizeDelta, c.pivot);
    Rect r = rt.Rect();
    EXPECT_NEAR(r.x, c.localRect.x, 1e-3f);
    EXPECT_NEAR(r.y, c.localRect.y, 1e-3f);
    EXPECT_NEAR(r.width, c.localRect.width, 1e-3f);
    EXPECT_NEAR(r.height, c.localRect.height, 1e-3f);
    auto corners = rt.WorldCorners();
    ExpectNear(Xy(corners[0]), HalfScale(c.lowerLeft));
    ExpectNear(Xy(corners[2]), HalfScale(c.lowerLeft + c.localRect.Size()));
    ExpectNear(Xy(corners[1]), HalfScale(c.lowerLeft + Vec2{0, c.localRect.height}));
    // The position went in through MakeRect; reading it back shows that laying out the rectangle
    // did not alter it.
    ExpectNear(rt.AnchoredPosition(), c.position);
}

// For OffCentrePivot the pivot lands at 540 + 30, 960 - 40 = 570, 920. It lies 0.25 x 200 = 50 and
// 0.75 x 100 = 75 from the lower left, which puts that corner at 520, 845. Where the anchors are
// apart, sizeDelta is added to their span: StretchedWithMargins is 1080 - 40 = 1040 wide. The
// lambda's names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {490, 935}},
        LayoutCase{"LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {10, 20}},
        LayoutCase{"UpperRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {-100, -50, 100, 50}, {970, 1850}},
        LayoutCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {-520, -910, 1040, 1820}, {20, 50}},
        LayoutCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {-540, -200, 1080, 200}, {0, 1720}},
        LayoutCase{"OffCentrePivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {30, -40}, {200, 100}, {-50, -75, 200, 100}, {520, 845}},
        LayoutCase{"LowerHalfShifted", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {10, 0}, {0, 0}, {-540, -480, 1080, 960}, {10, 0}}),
    [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, OffsetsAreMarginsFromTheAnchors) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel.SetOffsetMin({40, 100});
    // The upper offset is measured from the upper right anchor, so insets are negative: 1080 - 60
    // = 1020 and 1920 - 300 = 1620.
    panel.SetOffsetMax({-60, -300});
    ExpectNear(Xy(panel.WorldCorners()[0]), HalfScale({40, 100}));
    ExpectNear(Xy(panel.WorldCorners()[2]), HalfScale({1020, 1620}));
    ExpectNear(panel.OffsetMin(), {40, 100});
    ExpectNear(panel.OffsetMax(), {-60, -300});
    // sizeDelta is the upper offset minus the lower one: -60 - 40 = -100 and -300 - 100 = -400.
    ExpectNear(panel.SizeDelta(), {-100, -400});
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeBox("Panel", canvas, {0, 0}, {400, 400});
    // Anchor and pivot both sit in the upper right corner, so the badge's corner 2 stays 10 units
    // inside the panel's: half of 400 less 10 is 190 from the centre.
    RectTransform& badge = MakeRect("Badge", panel, {1, 1}, {1, 1}, {-10, -10}, {40, 40}, {1, 1});
    RectTransform& fill = MakeRect("Fill", panel, {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    ExpectNear(Xy(badge.WorldCorners()[2]), HalfScale({540 + 190, 960 + 190}));

    // The panel grows about its centre, so its right edge moves to 300 and its top to 250. The
    // badge must follow with its anchored position unchanged, and the fill stays 20 smaller than
    // the panel on both axes.
    panel.SetSizeDelta({600, 500});
    ExpectNear(Xy(badge.WorldCorners()[2]), HalfScale({540 + 290, 960 + 240}));
    ExpectNear(badge.AnchoredPosition(), {-10, -10});
    EXPECT_NEAR(fill.Rect().width, 580, 1e-3f);
    EXPECT_NEAR(fill.Rect().height, 480, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeBox("Panel", canvas, {0, 0}, {400, 400});
    RectTransform& label = MakeRect("Label", panel, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {0, 0});
    Vec3 p = label.LocalPosition();
    label.SetLocalPosition({p.x + 5, 300, p.z});  // as a tween to local y 300 would
    // The label's anchor is the panel's lower left corner, at local -200, -200. Local y 300 is
    // therefore 500 above the anchor, and x becomes 10 + 5.
    ExpectNear(label.AnchoredPosition(), {15, 300 + 200});
    ExpectNear(Xy(label.WorldCorners()[0]), HalfScale({540 + 5 - 200 + 10, 960 + 300}));
    // A move and a resize of the parent in one frame: the move is measured
    // from where the anchors were, then the new anchors place it.
    label.SetLocalPosition({p.x + 10, 300, p.z});
    panel.SetSizeDelta({400, 600});
    // The move is measured against the old lower edge at -200, giving 300 + 200 = 500. Measured
    // after the resize, against -300, it would come out as 600.
    ExpectNear(label.AnchoredPosition(), {20, 500});
    ExpectNear(Xy(label.WorldCorners()[0]), HalfScale({540 - 200 + 20, 960 - 300 + 500}));
}

TEST_F(RectTransformTest, ReparentingKeepingTheWorldPoseKeepsTheCorners) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& left = MakeRect("Left", canvas, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    RectTransform& right = MakeRect("Right", canvas, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform& item = MakeRect("Item", left, {0, 0}, {0, 0}, {100, 100}, {80, 80}, {0, 0});
    Vec2 before = Xy(item.WorldCorners()[0]);
    // Passing true keeps the world pose, so the anchored position has to change: the new parent's
    // lower left corner is 540 units further right, and 100 becomes -440.
    item.SetParent(&right, true);
    ExpectNear(Xy(item.WorldCorners()[0]), before);
    ExpectNear(item.AnchoredPosition(), {100 - 540, 100});
    // The panel shrinks by 200 about its middle, which lifts its lower edge by 100. The item,
    // anchored there, rises from 100 to 200.
    right.SetSizeDelta({0, -200});  // the new parent now places it
    ExpectNear(Xy(item.WorldCorners()[0]), HalfScale({100, 200}));
}

TEST_F(RectTransformTest, InstancesKeepTheAnchoredPositionUnderANewParent) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& small = MakeBox("Small", canvas, {-300, 0}, {200, 200});
    RectTransform& large = MakeBox("Large", canvas, {200, 0}, {600, 800});
    // The template gets its anchors and position without a parent. Each instance must apply the
    // same -10, -10 to the upper right corner of the parent it receives, whatever that parent's
    // size.
    SceneObject& tmpl = GetScene().CreateTemplateOf<RectTransform>("Close");
    auto& trt = static_cast<RectTransform&>(tmpl.GetTransform());
    trt.SetAnchors({1, 1}, {1, 1});
    trt.SetPivot({1, 1});
    trt.SetSizeDelta({50, 50});
    trt.SetAnchoredPosition({-10, -10});

    auto& a = static_cast<RectTransform&>(GetScene().Instantiate(tmpl, &small).GetTransform());
    auto& b = static_cast<RectTransform&>(GetScene().Instantiate(tmpl, &large).GetTransform());
    ExpectNear(Xy(a.WorldCorners()[2]), HalfScale({540 - 300 + 100 - 10, 960 + 100 - 10}));
    ExpectNear(Xy(b.WorldCorners()[2]), HalfScale({540 + 200 + 300 - 10, 960 + 400 - 10}));
}

TEST_F(RectTransformTest, InsetAndSizeFromAParentEdge) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& header = MakeBox("Header", canvas, {0, 0}, {1080, 200});
    // The height argument is read before the call changes it: 200 + 90 = 290 units, or 145 pixels
    // below the top of the screen.
    header.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, header.Rect().height + 90);
    EXPECT_NEAR(header.Rect().height, 290, 1e-3f);
    EXPECT_NEAR(header.WorldCorners()[1].y, 960, 1e-3f);  // flush with the top of the screen
    EXPECT_NEAR(header.WorldCorners()[0].y, 960 - 145, 1e-3f);

    RectTransform& side = MakeBox("Side", canvas, {0, 0}, {100, 100});
    side.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 300);
    // An inset of 20 units is 10 pixels, and the right edge lies at (20 + 300) / 2 = 160.
    EXPECT_NEAR(side.WorldCorners()[0].x, 10, 1e-3f);
    EXPECT_NEAR(side.WorldCorners()[3].x, 160, 1e-3f);
    side.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 40, 60);
    EXPECT_NEAR(side.WorldCorners()[0].y, 20, 1e-3f);

    RectTransform& bar = MakeRect("Bar", canvas, {0, 0}, {1, 0}, {0, 0}, {0, 100});
    // The anchors span the canvas's 1080 units, so a width of 500 has to be stored as a sizeDelta
    // of -580.
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_NEAR(bar.Rect().width, 500, 1e-3f);
    EXPECT_NEAR(bar.SizeDelta().x, 500 - 1080, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointFollowsScaleAndRotation) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& box = MakeBox("Box", canvas, {100, 0}, {200, 100});
    box.SetLocalEulerAngles({0, 0, 90});  // local +x points up the screen
    Vec2 local;
    // The box's centre is at canvas 640, 960, which is pixel 320, 480. A point 20 pixels above it
    // is 40 units away, along local +x after the quarter turn.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(box, {320, 500}, local));
    ExpectNear(local, {40, 0});
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(box, {320, 500}));
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(box, {360, 480}, local));
    // Right on the screen is now local -y, so 40 pixels become -80. That is beyond the half height
    // of 50, hence outside, although the point still projects onto the plane.
    ExpectNear(local, {0, -80});
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(box, {360, 480}));

    box.SetLocalEulerAngles({0, 90, 0});  // edge-on: no point of the plane under the screen
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(box, {320, 480}, local));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(box, {320, 480}));
}

}  // namespace
