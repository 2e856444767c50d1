#pragma once

#include <span>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

// A polyline through a tween's start and its waypoints, walked at constant
// speed: progress p is the point at p of the whole length.
class TweenPath {
public:
    // Sets the waypoints; keeps room for the samples so Build never grows.
    void Configure(std::span<const Vec3> waypoints, PathType type, int resolution);
    // Lays the path out from the start point (waypoints offset by it if relative).
    void Build(Vec3 start, bool relative);
    Vec3 At(float progress) const;
    void Clear();

private:
    void AddCurveSegment(std::size_t i);
    Vec3 Node(std::ptrdiff_t i) const;

    std::vector<Vec3> waypoints_;
    std::vector<Vec3> nodes_;
    std::vector<Vec3> samples_;
    std::vector<float> distances_;  // from the start to each sample
    PathType type_ = PathType::Linear;
    int resolution_ = 10;
};

}  // namespace engine
