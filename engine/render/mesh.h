#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace engine {

// Axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half size
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
};

// Triangle mesh shared by every renderer and collider that shows it. Vertex
// attributes are parallel arrays; normals, colours and uvs may be empty.
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    // Three per triangle, clockwise seen from the front, so that in this
    // left-handed space Cross(b - a, c - a) points out of the surface.
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    void RecalculateBounds();
    // Smooth normals from the triangles (area-weighted).
    void RecalculateNormals();
};

}  // namespace engine
