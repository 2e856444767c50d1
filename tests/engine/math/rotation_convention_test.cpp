/*
 * Pins down the rotation convention that code using Euler angles relies on: the direction of a
 * positive turn, the order of the axes and the range of angles read back. Axis turns are checked
 * by rotating unit vectors, and longer compositions by the angle between two rotations. The last
 * tests cover building a rotation from a direction and blending between two rotations.
 */
#include <gtest/gtest.h>

#include "engine/math/quat.h"

using engine::Quat;
using engine::Vec3;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct TurnCase {
    Vec3 euler, input, output;
};

class EulerTurns : public testing::TestWithParam<TurnCase> {};

TEST_P(EulerTurns, TurnsAxesAsTheConventionSays) {
    const auto& c = GetParam();
    ExpectNear(Quat::Euler(c.euler) * c.input, c.output);
}

// With X right, Y up and Z forward, a positive turn about Y takes forward to right, one about X
// takes up to forward, and one about Z takes right to up.
INSTANTIATE_TEST_SUITE_P(Convention, EulerTurns,
                         testing::Values(TurnCase{{0, 90, 0}, Vec3::Forward(), Vec3::Right()},
                                         TurnCase{{90, 0, 0}, Vec3::Up(), Vec3::Forward()},
                                         TurnCase{{90, 0, 0}, Vec3::Forward(), Vec3::Down()},
                                         TurnCase{{0, 0, 90}, Vec3::Right(), Vec3::Up()}));

TEST(EulerOrder, AppliesZThenXThenY) {
    // z=90 takes +X to +Y, x=90 then takes +Y to +Z, y=90 then takes +Z to +X.
    ExpectNear(Quat::Euler(90, 90, 90) * Vec3::Right(), Vec3::Right());
    // The rightmost factor acts on a vector first, so this product turns by Z, then X, then Y.
    Quat composed = Quat::Euler(0, 30, 0) * Quat::Euler(40, 0, 0) * Quat::Euler(0, 0, 50);
    Quat direct = Quat::Euler(40, 30, 50);
    EXPECT_NEAR(Quat::Angle(composed, direct), 0.0f, 1e-3f);
}

class EulerReadBack : public testing::TestWithParam<Vec3> {};

TEST_P(EulerReadBack, ReadsBackTheSameRotationInZeroTo360) {
    Vec3 in = GetParam();
    Vec3 back = Quat::Euler(in).EulerAngles();
    for (float a : {back.x, back.y, back.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // Compares rotations and not numbers, because several triples describe one rotation: {-15, 0,
    // 180} may come back as {345, 0, 180}. At x = 90 or -90 the Y and Z turns share an axis, so
    // their separate values cannot be recovered.
    EXPECT_NEAR(Quat::Angle(Quat::Euler(back), Quat::Euler(in)), 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBack,
                         testing::Values(Vec3{0, 0, 0}, Vec3{10, 20, 30}, Vec3{-15, 0, 180}, Vec3{90, 0, 0},
                                         Vec3{-90, 45, 0}, Vec3{15, 0, 180}, Vec3{300, 200, 100},
                                         Vec3{0, -90, 0}, Vec3{45, 720, -30}));

TEST(EulerReadBack, ReturnsThePlainAnglesWhereUnambiguous) {
    ExpectNear(Quat::Euler(10, 20, 30).EulerAngles(), {10, 20, 30});
    ExpectNear(Quat::Euler(0, -90, 0).EulerAngles(), {0, 270, 0});
}

TEST(LookRotation, PointsForwardAlongTheGivenDirection) {
    // Normalized because the rotated forward vector it is compared with has length 1.
    Vec3 dir = Vec3{1, -2, 3}.Normalized();
    Quat q = Quat::LookRotation(dir);
    ExpectNear(q * Vec3::Forward(), dir);
    EXPECT_NEAR(Vec3::Dot(q * Vec3::Right(), Vec3::Up()), 0.0f, 1e-5f);  // no roll
    // Looking straight down is the top-down camera: Euler x = 90.
    ExpectNear(Quat::LookRotation(Vec3::Down(), Vec3::Forward()).EulerAngles(), {90, 0, 0});
}

TEST(Slerp, FollowsTheShortArcAtConstantSpeed) {
    Quat a = Quat::Euler(0, 0, 0), b = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(Quat::Angle(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 45, 0)), 0.0f, 1e-3f);
    // A quarter of the 90 degree turn is 22.5 degrees; blending at constant speed must give that
    // and not merely a point on the arc.
    EXPECT_NEAR(Quat::Angle(Quat::Slerp(a, b, 0.25f), a), 22.5f, 1e-2f);
    // Its dot product with a is about -0.71, so blending straight towards it would take the long
    // way round. Slerp has to allow for the sign to reach the same 45 degrees.
    Quat negated{-b.x, -b.y, -b.z, -b.w};  // same rotation, other hemisphere
    EXPECT_NEAR(Quat::Angle(Quat::Slerp(a, negated, 0.5f), Quat::Euler(0, 45, 0)), 0.0f, 1e-3f);
}

}  // namespace
