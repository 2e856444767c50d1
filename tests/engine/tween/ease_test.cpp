/*
 * Checks the easing curves by calling EaseValue directly, with no engine or frames involved. The
 * first test pins both ends of the curves, including times outside 0..1. The second ties the three
 * forms of a family to one another, so an error in one shows up against its relatives. The
 * parameterized test compares single points with known values, which catches a mistake shared by a
 * whole family.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

// The loop over the ends sees only what is listed here, so a new curve has to be added by hand.
constexpr std::array kAll = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,    Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce};

// In, Out and InOut of one family.
struct Family {
    Ease in, out, inOut;
};
// Linear has no in and out forms, so it appears in no family.
constexpr std::array kFamilies = {
    Family{Ease::InSine, Ease::OutSine, Ease::InOutSine},
    Family{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    Family{Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    Family{Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    Family{Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    Family{Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    Family{Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    Family{Ease::InBack, Ease::OutBack, Ease::InOutBack},
    Family{Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    Family{Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact comparison on purpose: a curve that gives 0.99999994 at t = 1 fails.
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
        // Close to the ends the curve is close to them too (no jump at the clamp).
        EXPECT_NEAR(EaseValue(e, 1e-6f), 0.0f, 0.01f);
        // The tolerance has to leave room for the exponential curves: 1 - 2^(-10t) is still about
        // 0.001 short of 1 just before the end.
        EXPECT_NEAR(EaseValue(e, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(Ease, InIsOutMirroredAndInOutPassesTheMiddle) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(static_cast<int>(f.in));
        for (float t : {0.1f, 0.25f, 0.4f, 0.7f, 0.9f}) {
            EXPECT_NEAR(EaseValue(f.in, t), 1.0f - EaseValue(f.out, 1.0f - t), 1e-5f);
            // The in-out form is the in curve squeezed into the first half.
            if (f.in != Ease::InElastic && f.in != Ease::InBack) {
                // With InCubic and t = 0.5 this compares InOutCubic(0.25) with 0.125 / 2 = 0.0625.
                // For Elastic and Back only the ends and the middle of the in-out form are
                // checked.
                EXPECT_NEAR(EaseValue(f.inOut, t / 2), EaseValue(f.in, t) / 2, 1e-5f);
            }
        }
        EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

struct Point {
    Ease ease;
    float t, expected;
};

class EaseMidpoints : public testing::TestWithParam<Point> {};

TEST_P(EaseMidpoints, MatchTheStandardCurves) {
    const Point p = GetParam();
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f);
}

// The values follow from the formulas: OutQuint is 1 - 0.5^5 = 0.96875, and InBack is 2.70158 *
// 0.125 - 1.70158 * 0.25 = -0.0876975. OutBounce at 1 / 2.75 is the first touch of the end value.
INSTANTIATE_TEST_SUITE_P(
    Standard, EaseMidpoints,
    testing::Values(Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::InQuad, 0.5f, 0.25f},
                    Point{Ease::OutQuad, 0.5f, 0.75f}, Point{Ease::InCubic, 0.5f, 0.125f},
                    Point{Ease::OutQuint, 0.5f, 0.96875f}, Point{Ease::InOutCubic, 0.25f, 0.0625f},
                    Point{Ease::InSine, 0.5f, 0.29289322f}, Point{Ease::OutExpo, 0.5f, 0.96875f},
                    Point{Ease::OutCirc, 0.5f, 0.8660254f},
                    // Back overshoots by the classic 1.70158.
                    Point{Ease::InBack, 0.5f, -0.0876975f}, Point{Ease::OutBack, 0.5f, 1.0876975f},
                    // Out elastic swings with a period of 0.3: a crest at 0.15, a trough at 0.3.
                    Point{Ease::OutElastic, 0.15f, 1.3535534f}, Point{Ease::OutElastic, 0.3f, 0.875f},
                    Point{Ease::OutBounce, 0.5f, 0.765625f},
                    Point{Ease::OutBounce, 1.0f / 2.75f, 1.0f}));

}  // namespace
