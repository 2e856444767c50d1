/*
 * Ray with a unit direction, so PointAt's parameter is a true distance.
 */
#pragma once

#include "engine/math/vec.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
