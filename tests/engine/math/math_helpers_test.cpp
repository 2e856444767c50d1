/*
 * Checks angle wrapping, matrices, colour conversion and rectangles against values worked out by
 * hand. The cases sit at the edges where conventions differ: the 0/360 seam, the clip planes,
 * rounding to bytes and the far edge of a rectangle.
 */
#include <gtest/gtest.h>

#include "engine/math/angles.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/rect.h"

using namespace engine;

namespace {

TEST(Angles, WrapAndDeltaTakeTheShortWay) {
    struct Case { float in, wrapped; };
    for (auto c : {Case{-90, 270}, Case{360, 0}, Case{725, 5}, Case{-0.0f, 0}, Case{359.5f, 359.5f}})
        EXPECT_FLOAT_EQ(WrapAngle360(c.in), c.wrapped) << c.in;
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // The short way from 350 to 10 is +20, so halfway is 350 + 10 = 360; the result is not wrapped
    // back to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

TEST(Mat4, TrsAndInverseRoundTrip) {
    Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 2, 2});
    Vec3 p{0.5f, -1, 4};
    Vec3 world = m.MultiplyPoint3x4(p);
    // Spells out the order the matrix must follow: scale, then rotate, then translate.
    Vec3 expected = Vec3{1, 2, 3} + Quat::Euler(10, 20, 30) * (p * 2.0f);
    EXPECT_NEAR(world.x, expected.x, 1e-5f);
    EXPECT_NEAR(world.y, expected.y, 1e-5f);
    EXPECT_NEAR(world.z, expected.z, 1e-5f);
    Vec3 back = m.Inverse().MultiplyPoint3x4(world);
    EXPECT_NEAR(back.x, p.x, 1e-5f);
    EXPECT_NEAR(back.y, p.y, 1e-5f);
    EXPECT_NEAR(back.z, p.z, 1e-5f);
}

TEST(Mat4, PerspectiveMapsNearAndFarToClipBounds) {
    Mat4 proj = Mat4::Perspective(60, 0.5f, 0.3f, 100);
    // The view looks along +Z, and depth after the divide by w runs from -1 at the near plane to 1
    // at the far plane.
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
    // A point on the top edge of the view at distance 1.
    float top = std::tan(30 * kDegToRad);
    EXPECT_NEAR(proj.MultiplyPoint({0, top, 1}).y, 1.0f, 1e-4f);
}

TEST(Color, ConvertsBetweenFloatAndByteChannels) {
    // Channels round to nearest: 0.5 * 255 = 127.5 becomes 128, and 0.25 * 255 = 63.75 becomes 64.
    Color32 c(Color{1.0f, 0.5f, 0.0f, 0.25f});
    EXPECT_EQ(c, (Color32{255, 128, 0, 64}));
    Color back(Color32{255, 0, 51, 255});
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    EXPECT_EQ(Color32(Color{2.0f, -1.0f, 0, 1}), (Color32{255, 0, 0, 255}));  // clamped
}

TEST(Rect, ContainsIsHalfOpen) {
    // Spans x from 10 to 110 and y from 20 to 70; the lower edges belong to it and the upper ones
    // do not.
    Rect r{10, 20, 100, 50};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 20}));
    EXPECT_TRUE(r.Contains({109.9f, 69.9f}));
    EXPECT_EQ(Rect::MinMax(0, 0, 4, 2), (Rect{0, 0, 4, 2}));
}

}  // namespace
