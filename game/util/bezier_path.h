#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace game {

// A polyline sampled from a chain of cubic Bezier segments, for rewards
// that fly along curves. Control points come as 3k + 1 for k segments; the
// samples of one segment run from t = 0 up to, not including, t = 1, so the
// first point comes twice and the last control point is left out.
class BezierPath {
public:
    std::vector<engine::Vec3> pathPoints;
    std::int32_t segments = 0;
    std::int32_t pointCount = 50;  // spread over the segments

    void DeletePath() { pathPoints.clear(); }
    static engine::Vec3 BezierPathCalculation(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                              float t);
    // Appends to pathPoints without emptying it first.
    void CreateCurve(const std::vector<engine::Vec3>& controlPoints);
};

}  // namespace game
