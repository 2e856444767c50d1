#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/vec.h"

namespace game::content {

// How many of the points are corners of their convex hull (points on a face
// or an edge do not count). For describing colliders; not used at run time.
std::size_t HullCornerCount(const std::vector<engine::Vec3>& points);

}  // namespace game::content
