/*
 * Stores a mesh as parallel position and normal lists plus an index list read in threes. Adding a
 * vertex returns its index for later triangles, and both lists must grow together or the indices
 * lose their meaning.
 */
#include "game/content/shape.h"

#include <utility>

namespace game::content {

using engine::Vec3;

std::uint32_t Shape::AddVertex(Vec3 position, Vec3 normal) {
    positions.push_back(position);
    normals.push_back(normal);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Shape::AddFlatTriangle(Vec3 a, Vec3 b, Vec3 c) {
    Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
    AddTriangle(AddVertex(a, n), AddVertex(b, n), AddVertex(c, n));
}

void Shape::AddFlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Vec3 n = Vec3::Cross(b - a, c - a);
    // If a, b and c lie on a line or two of them coincide, the other half of the quad supplies the
    // normal.
    if (n.SqrLength() < 1e-20f) n = Vec3::Cross(c - a, d - a);
    n = n.Normalized();
    std::uint32_t ia = AddVertex(a, n), ib = AddVertex(b, n), ic = AddVertex(c, n), id = AddVertex(d, n);
    AddTriangle(ia, ib, ic);
    AddTriangle(ia, ic, id);
}

void Shape::Append(const Shape& other) {
    // Taken before the insert, so the other shape's index 0 maps to its first vertex here.
    auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

void Shape::OrientToNormals() {
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
        Vec3 hint = normals[indices[t]] + normals[indices[t + 1]] + normals[indices[t + 2]];
        // Swapping two corners reverses the winding without touching the vertices. The summed
        // normals act as a vote, and a zero result leaves the triangle as it is.
        if (Vec3::Dot(Vec3::Cross(b - a, c - a), hint) < 0) std::swap(indices[t + 1], indices[t + 2]);
    }
}

// Face normals come from the winding alone, so the input should already be oriented.
Shape Faceted(const Shape& smooth) {
    Shape out;
    for (std::size_t t = 0; t + 2 < smooth.indices.size(); t += 3) {
        Vec3 a = smooth.positions[smooth.indices[t]];
        Vec3 b = smooth.positions[smooth.indices[t + 1]];
        Vec3 c = smooth.positions[smooth.indices[t + 2]];
        if (Vec3::Cross(b - a, c - a).SqrLength() < 1e-20f) continue;  // pole slivers
        out.AddFlatTriangle(a, b, c);
    }
    return out;
}

}  // namespace game::content
