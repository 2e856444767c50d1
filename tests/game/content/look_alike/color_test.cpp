/*
 * Checks the colour mathematics with numbers: the CIEDE2000 distance between Lab colours, the
 * conversion from sRGB to Lab, and the simulation of colour-blind eyes. The first two are held
 * against tabulated values. The simulation is judged by the distance it leaves between colours, so
 * those tests rely on the other two being right.
 */
#include <gtest/gtest.h>

#include "game/content/look_alike/color_difference.h"
#include "game/content/look_alike/color_vision.h"

namespace game::content {
namespace {

TEST(ColorDifference, MatchesThePublishedCiede2000Pairs) {
    // From the formula's implementation notes: near-blue pairs, the hue
    // wrap at the a axis, and large differences.
    struct Case {
        Lab x, y;
        double expected;
    };
    // The fourth and fifth pairs differ by only 0.0002 in one b, yet the result jumps from 7.1792
    // to 7.2195: the hues are almost opposite, and their mean changes sides.
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},  {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},                   {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},   {{50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},               {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},               {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Ciede2000(c.x, c.y), c.expected, 1e-4) << c.x.L << " " << c.x.a << " " << c.x.b;
        // The distance must not depend on the order of its arguments, also where the hue wraps.
        EXPECT_NEAR(Ciede2000(c.y, c.x), c.expected, 1e-4) << "swapped";
    }
}

TEST(ColorDifference, ConvertsDisplayColoursToLab) {
    struct Case {
        engine::Color srgb;
        Lab expected;
    };
    // White and grey must come out with a and b at 0. Half grey has L 53.39, not 50, because sRGB
    // values are not linear in light.
    const Case cases[] = {{{1, 1, 1}, {100, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {53.24, 80.09, 67.20}},
                          {{0, 0, 1}, {32.30, 79.19, -107.86}}, {{0.5f, 0.5f, 0.5f}, {53.39, 0, 0}}};
    for (const Case& c : cases) {
        Lab lab = LabFromSrgb(c.srgb);
        EXPECT_NEAR(lab.L, c.expected.L, 0.02) << c.srgb.r << " " << c.srgb.g << " " << c.srgb.b;
        EXPECT_NEAR(lab.a, c.expected.a, 0.05);
        EXPECT_NEAR(lab.b, c.expected.b, 0.05);
    }
}

// The simulation comes before the conversion, so this is the distance between the colours as that
// eye sees them.
double DistanceFor(engine::Color x, engine::Color y, Vision v) {
    return Ciede2000(LabFromSrgb(SeenAs(x, v)), LabFromSrgb(SeenAs(y, v)));
}

TEST(ColorVision, RedAndGreenMeetForDichromatsWhileBlueAndYellowStayApart) {
    const engine::Color red{0.85f, 0.2f, 0.2f}, green{0.25f, 0.5f, 0.15f}, blue{0.2f, 0.45f, 0.9f}, yellow{0.95f, 0.8f, 0.2f};
    EXPECT_GT(DistanceFor(red, green, Vision::Normal), 40);
    for (Vision v : {Vision::Deuteranopia, Vision::Protanopia}) {
        EXPECT_LT(DistanceFor(red, green, v), 15) << VisionName(v);
        EXPECT_GT(DistanceFor(blue, yellow, v), 50) << VisionName(v);
    }
}

TEST(ColorVision, GreysLookTheSameToEveryEye) {
    for (float v : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f})
        for (Vision eye : kVisions) {
            // A tolerance of 0.002 is about half a step of an 8-bit channel (1/255 is about
            // 0.0039).
            engine::Color seen = SeenAs({v, v, v}, eye);
            EXPECT_NEAR(seen.r, v, 2e-3f) << VisionName(eye);
            EXPECT_NEAR(seen.g, v, 2e-3f) << VisionName(eye);
            EXPECT_NEAR(seen.b, v, 2e-3f) << VisionName(eye);
        }
}

}  // namespace
}  // namespace game::content
