/*
 * Checks how a chain of cubic Bezier segments is turned into a list of samples, and how a
 * transform travels along it. CreateCurve puts down the first point and then shares 50 steps
 * evenly among the segments, appending to whatever the list holds until DeletePath empties it. The
 * typed tests put both path classes through the same cases, and the last test runs a tween over
 * the samples on a manual clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_runner.h"
#include "game/util/bezier_path.h"
#include "game/util/extension_method.h"

using engine::Vec3;

namespace game {
namespace {

// Two segments that share the point at index 3: 0 to 3, then 3 to 6.
const std::vector<Vec3> kSevenPoints{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {5, -2, 1}, {7, -2, 1}, {8, 0, 2}};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// Both path classes sample alike.
template <class Path>
class BezierSampling : public testing::Test {};
using PathClasses = testing::Types<BezierPath, ExtensionMethod::BezierPath>;
TYPED_TEST_SUITE(BezierSampling, PathClasses);

TYPED_TEST(BezierSampling, OneSegmentDoublesItsFirstPointAndStopsShortOfItsEnd) {
    TypeParam path;
    const std::vector<Vec3> points(kSevenPoints.begin(), kSevenPoints.begin() + 4);
    path.CreateCurve(points);
    EXPECT_EQ(path.segments, 1);
    ASSERT_EQ(path.pathPoints.size(), 51u);
    EXPECT_EQ(path.pathPoints[0], points[0]);
    EXPECT_EQ(path.pathPoints[1], points[0]);
    // Index 0 is the extra first point, so sample i has t = (i - 1) / 50: index 26 gives 0.5 and
    // index 50 gives 0.98, never 1.
    ExpectNear(path.pathPoints[26], BezierPath::BezierPathCalculation(points[0], points[1], points[2], points[3], 0.5f));
    ExpectNear(path.pathPoints.back(),
               BezierPath::BezierPathCalculation(points[0], points[1], points[2], points[3], 0.98f));
}

TYPED_TEST(BezierSampling, TwoSegmentsMeetAtTheSecondsStartAndPartialChainsWalkWhatTheyCan) {
    struct Case {
        std::size_t points;
        std::size_t samples;
    };
    // Six points count as two segments of 25 steps, but only the first has its four points: 1 + 25
    // = 26. Five points make one full segment, and the spare point is ignored.
    for (const Case& c : {Case{7, 51}, Case{6, 26}, Case{5, 51}, Case{3, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.points);
        TypeParam path;
        path.CreateCurve(std::vector<Vec3>(kSevenPoints.begin(), kSevenPoints.begin() + static_cast<long>(c.points)));
        EXPECT_EQ(path.pathPoints.size(), c.samples);
    }
    TypeParam path;
    path.CreateCurve(kSevenPoints);
    EXPECT_EQ(path.segments, 2);
    // The first segment stops at t = 0.96, so the joint appears once, as the second segment's t =
    // 0 at index 1 + 25.
    EXPECT_EQ(std::count(path.pathPoints.begin(), path.pathPoints.end(), kSevenPoints[3]), 1);
    EXPECT_EQ(path.pathPoints[26], kSevenPoints[3]);
}

TYPED_TEST(BezierSampling, ASecondCurveWithoutDeletingDoublesTheList) {
    TypeParam path;
    path.CreateCurve(kSevenPoints);
    path.CreateCurve(kSevenPoints);
    ASSERT_EQ(path.pathPoints.size(), 102u);
    EXPECT_EQ(path.pathPoints[51], kSevenPoints[0]);
    path.DeletePath();
    EXPECT_TRUE(path.pathPoints.empty());
}

TEST(MoveAlongBezier, TravelsTheSamplesInTheTimeGiven) {
    engine::ManualClock clock;
    engine::Engine engine{&clock};
    engine::TweenRunner tweens{engine};
    engine::HeadlessDriver driver{engine, clock};
    engine::SceneObject& mover = engine.GetScene().CreateObject("Coin");
    ExtensionMethod::MoveAlongBezier(mover.GetTransform(), kSevenPoints, 2.0f);
    ExtensionMethod::BezierPath sampled;
    sampled.CreateCurve(kSevenPoints);
    driver.RunSeconds(1.0);
    // Past the start, short of the curve's end.
    EXPECT_GT(mover.GetTransform().Position().x, 2.0f);
    EXPECT_LT(mover.GetTransform().Position().x, 6.0f);
    // At 2.1 s the two-second move is over. The mover rests on the last sample, not on the last
    // control point, which the samples do not reach.
    driver.RunSeconds(1.1);
    ExpectNear(mover.GetTransform().Position(), sampled.pathPoints.back());
}

}  // namespace
}  // namespace game
