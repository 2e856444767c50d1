#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace game::content {

// One building block of a model: triangles with per-vertex normals, in the
// block's own unit space, before it is placed and coloured.
struct Shape {
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec3> normals;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(engine::Vec3 position, engine::Vec3 normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A flat-shaded triangle with its own three vertices.
    void AddFlatTriangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);
    // A flat-shaded quad a-b-c-d, wound the way the triangles a-b-c are.
    void AddFlatQuad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d);
    void Append(const Shape& other);
    // Turns every triangle so that Cross(b - a, c - a) agrees with the normals
    // its vertices carry; builders set outward normals and let this fix winding.
    void OrientToNormals();
};

// A shape with every triangle given its own vertices and face normal: hard
// facets, for things that read better cut than smooth.
Shape Faceted(const Shape& smooth);

}  // namespace game::content
