/*
 * Samples a chain of cubic Bezier curves into pathPoints, where neighbouring segments share a
 * control point. CreateCurve splits pointCount evenly over the segments and evaluates the cubic at
 * each step.
 */
#include "game/util/bezier_path.h"

namespace game {

engine::Vec3 BezierPath::BezierPathCalculation(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                               float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void BezierPath::CreateCurve(const std::vector<engine::Vec3>& controlPoints) {
    const auto count = static_cast<std::int32_t>(controlPoints.size());
    segments = count / 3;
    // Stepping by 3 makes one segment's p3 the next one's p0. Fewer than 4 points never enter the
    // loop, so the division by segments is not reached with 0.
    for (std::int32_t i = 0; i < count - 3; i += 3) {
        const engine::Vec3& p0 = controlPoints[static_cast<std::size_t>(i)];
        const engine::Vec3& p1 = controlPoints[static_cast<std::size_t>(i + 1)];
        const engine::Vec3& p2 = controlPoints[static_cast<std::size_t>(i + 2)];
        const engine::Vec3& p3 = controlPoints[static_cast<std::size_t>(i + 3)];
        if (i == 0) pathPoints.push_back(BezierPathCalculation(p0, p1, p2, p3, 0));
        // Whole division: 7 control points give 2 segments of 25 samples, 51 points with the extra
        // first one; 10 give 3 segments of 16, 49 points.
        const std::int32_t n = pointCount / segments;
        for (std::int32_t j = 0; j < n; ++j)
            pathPoints.push_back(BezierPathCalculation(p0, p1, p2, p3, 1.0f / static_cast<float>(n) * static_cast<float>(j)));
    }
}

}  // namespace game
