/*
 * Builds meshes from formulas. Box and Plane list their vertices with flat normals, while
 * Superellipsoid and Torus pass a surface function to Grid(), which samples it and derives smooth
 * normals. The triangles go through AddTriangle(), which fixes the winding from an outward
 * direction, so callers need not care about corner order. Finish() comes after the positions and
 * indices are complete, because normals, colours and bounds are computed from them.
 */
#include "engine/gfx/primitive_meshes.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace engine::primitives {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Appends the triangle a, b, c wound so that its normal points along outward.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
    const Vec3 n = Vec3::Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // Swapping two corners reverses the normal. Plane's first triangle 0, 1, 3 has a normal along
    // -Y, so it is stored as 0, 3, 1.
    if (Vec3::Dot(n, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Box and Plane pass false to keep the normals they set themselves.
void Finish(Mesh& mesh, Color color, bool smoothNormals) {
    if (smoothNormals) mesh.RecalculateNormals();
    mesh.colors.assign(mesh.positions.size(), color);
    mesh.RecalculateBounds();
}

// A grid of (columns + 1) × (rows + 1) vertices from point(u, v), u and v in
// 0..1, closed along u (and along v when wrapsV); outward(p) is a direction
// away from the surface at p.
std::shared_ptr<Mesh> Grid(int columns, int rows, bool wrapsV, const std::function<Vec3(float, float)>& point,
                           const std::function<Vec3(Vec3)>& outward, Color color) {
    auto mesh = std::make_shared<Mesh>();
    // Both loops include the last index, so a closed surface has two vertices at the seam, one
    // with u = 0 and one with u = 1. Sharing one would run the texture backwards across the last
    // column. Both counts must be at least 1, as they are divisors.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const float u = static_cast<float>(c) / columns, v = static_cast<float>(r) / rows;
            mesh->positions.push_back(point(u, v));
            mesh->uvs.push_back({u, v});
        }
    // Vertices are stored row by row: with 4 columns a row has 5 vertices, so at(1, 2) is 11.
    auto at = [columns](int c, int r) { return static_cast<std::uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Corners a and b lie on this row, d and e on the next. Both triangles share the
            // diagonal from a to e. At a bottom pole a and b coincide and only a, e, d is kept; at
            // a top pole only a, b, e is.
            const std::uint32_t a = at(c, r), b = at(c + 1, r), d = at(c, r + 1), e = at(c + 1, r + 1);
            const Vec3 centre = (mesh->positions[a] + mesh->positions[e]) * 0.5f;
            // Degenerate triangles at the poles are skipped.
            if (Vec3::Cross(mesh->positions[b] - mesh->positions[a], mesh->positions[e] - mesh->positions[a]).SqrLength() > 1e-14f)
                AddTriangle(*mesh, a, b, e, outward(centre));
            if (Vec3::Cross(mesh->positions[e] - mesh->positions[a], mesh->positions[d] - mesh->positions[a]).SqrLength() > 1e-14f)
                AddTriangle(*mesh, a, e, d, outward(centre));
        }
    Finish(*mesh, color, true);
    // Normals at a seam come out as two halves: join them.
    auto join = [&](std::uint32_t i, std::uint32_t j) {
        mesh->normals[i] = mesh->normals[j] = (mesh->normals[i] + mesh->normals[j]).Normalized();
    };
    // The row ends are joined first, then the columns. On a torus the four vertices at the corner
    // of the grid end up with the same normal after both passes.
    for (int r = 0; r <= rows; ++r) join(at(0, r), at(columns, r));
    if (wrapsV)
        for (int c = 0; c <= columns; ++c) join(at(c, 0), at(c, rows));
    return mesh;
}

// pow of a negative base with a fractional exponent is NaN, so the power is taken of the magnitude
// and the sign put back: -0.25 with exponent 0.5 gives -0.5.
float SignedPower(float x, float e) { return std::copysign(std::pow(std::abs(x), e), x); }

}  // namespace

std::shared_ptr<Mesh> Box(Vec3 size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // Taking the next two axes in cyclic order gives the face's plane: for Up they are
            // Forward and Right. Each face gets its own four vertices, 24 in all, so normals are
            // not shared across edges.
            const Vec3 n = axes[axis] * sign, s = axes[(axis + 1) % 3], t = axes[(axis + 2) % 3];
            const std::uint32_t base = static_cast<std::uint32_t>(mesh->positions.size());
            for (int corner = 0; corner < 4; ++corner) {
                // Bit 0 of corner picks the side along s, bit 1 the side along t. Corners 0 and 3
                // are therefore opposite, and both triangles use that diagonal.
                const float a = corner & 1 ? 1.0f : -1.0f, b = corner & 2 ? 1.0f : -1.0f;
                const Vec3 p = n + s * a + t * b;
                // p is a corner of the cube from -1 to 1: for size (2, 4, 6), corner (1, -1, 1)
                // becomes (1, -2, 3).
                mesh->positions.push_back(Vec3::Scale(p, h));
                mesh->normals.push_back(n);
                mesh->uvs.push_back({(a + 1) * 0.5f, (b + 1) * 0.5f});
            }
            AddTriangle(*mesh, base, base + 1, base + 3, n);
            AddTriangle(*mesh, base, base + 3, base + 2, n);
        }
    Finish(*mesh, color, false);
    return mesh;
}

std::shared_ptr<Mesh> Plane(float size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size * 0.5f;
    mesh->positions = {{-h, 0, -h}, {h, 0, -h}, {-h, 0, h}, {h, 0, h}};
    mesh->normals.assign(4, Vec3::Up());
    mesh->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    AddTriangle(*mesh, 0, 1, 3, Vec3::Up());
    AddTriangle(*mesh, 0, 3, 2, Vec3::Up());
    Finish(*mesh, color, false);
    return mesh;
}

std::shared_ptr<Mesh> Superellipsoid(Vec3 halfSize, float verticalExponent, float aroundExponent, int rings,
                                     int segments, Color color) {
    auto point = [=](float u, float v) {
        // u runs once around Y; v runs from the bottom pole at 0 through the equator at 0.5 to the
        // top pole at 1.
        const float around = u * kTau, vertical = (v - 0.5f) * std::numbers::pi_v<float>;
        const float cv = SignedPower(std::cos(vertical), verticalExponent);
        return Vec3{halfSize.x * cv * SignedPower(std::cos(around), aroundExponent),
                    halfSize.y * SignedPower(std::sin(vertical), verticalExponent),
                    halfSize.z * cv * SignedPower(std::sin(around), aroundExponent)};
    };
    // Star-shaped around the origin: away from it is outward.
    return Grid(segments, rings, false, point, [](Vec3 p) { return p; }, color);
}

std::shared_ptr<Mesh> Torus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments, Color color) {
    auto point = [=](float u, float v) {
        const float around = u * kTau, tube = v * kTau;
        const float r = ringRadius + tubeRadius * std::cos(tube);
        return Vec3{r * std::cos(around), tubeRadius * std::sin(tube), r * std::sin(around)};
    };
    auto outward = [=](Vec3 p) {
        // The nearest point on the circle at the tube's centre. With radii 2 and 0.5, the inner
        // point (1.5, 0, 0) gives (2, 0, 0), so outward is (-0.5, 0, 0), into the hole; the
        // direction from the origin would be wrong there.
        const Vec3 flat = Vec3{p.x, 0, p.z}.Normalized() * ringRadius;
        return p - flat;
    };
    return Grid(ringSegments, tubeSegments, true, point, outward, color);
}

}  // namespace engine::primitives
