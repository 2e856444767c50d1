/*
 * Builds triangle meshes of simple solids by laying out rows of vertices with outward normals,
 * joining neighbouring rows into cells, and letting OrientToNormals settle the winding last.
 * Sphere and Capsule are RoundedBox with chosen sizes, while Cylinder and Cone are Lathe run over
 * short profiles. Vertices must be in the shape before AddCell joins them, because it measures
 * triangles from the stored positions. Creases hold separate vertices at the same place, one for
 * each normal, so the index formulas depend on exact row lengths.
 */
#include "game/content/primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"

namespace game::content {

using engine::Vec2;
using engine::Vec3;

namespace {

// Two triangles over a grid cell, leaving out the slivers a collapsed edge makes.
void AddCell(Shape& s, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    auto add = [&s](std::uint32_t i, std::uint32_t j, std::uint32_t k) {
        Vec3 n = Vec3::Cross(s.positions[j] - s.positions[i], s.positions[k] - s.positions[i]);
        // The cross product is twice the triangle's area, so areas up to 5e-8 are dropped. At a
        // cone's tip c and d coincide: a-b-c stays and a-c-d goes.
        if (n.SqrLength() > 1e-14f) s.AddTriangle(i, j, k);
    };
    add(a, b, c);
    add(a, c, d);
}

}  // namespace

Shape Box(Vec3 size) {
    Vec3 h = size * 0.5f;
    Shape s;
    // For each axis, the two faces across it; corners listed so OrientToNormals
    // only has to flip whole faces.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            // With axis = 1, u runs along Z and v along X. This cyclic order makes u cross v point
            // along +axis, so the faces with sign = -1 are the ones to be flipped.
            auto corner = [&](float u, float v) {
                float c[3];
                c[axis] = sign;
                c[(axis + 1) % 3] = u;
                c[(axis + 2) % 3] = v;
                return Vec3{c[0] * h.x, c[1] * h.y, c[2] * h.z};
            };
            float n[3] = {0, 0, 0};
            n[axis] = sign;
            Vec3 normal{n[0], n[1], n[2]};
            // Each face gets its own four vertices, 24 in all, since a shared corner could carry
            // only one normal.
            std::uint32_t a = s.AddVertex(corner(-1, -1), normal), b = s.AddVertex(corner(1, -1), normal);
            std::uint32_t c = s.AddVertex(corner(1, 1), normal), d = s.AddVertex(corner(-1, 1), normal);
            s.AddTriangle(a, b, c);
            s.AddTriangle(a, c, d);
        }
    s.OrientToNormals();
    return s;
}

// A sphere cut along its equator and its two meridian planes, the eight
// pieces pushed out to the corners of the inner box; the bands between them
// become the flat faces.
Shape RoundedBox(Vec3 size, float radius, int quarterSteps) {
    // A radius above half the shortest side would make inner negative and push the pieces past
    // each other. Size {0.55, 0.8, 0.2} with radius 0.12 ends up with 0.1.
    radius = std::min({radius, size.x * 0.5f, size.y * 0.5f, size.z * 0.5f});
    Vec3 inner = size * 0.5f - Vec3{radius, radius, radius};
    int q = std::max(1, quarterSteps);
    // The equator and the quadrant meridians are doubled, one copy for each piece they border.
    // With q = 1 there are 4 rows, at -90, 0, 0 and 90 degrees, and 8 columns.
    int rows = 2 * (q + 1), cols = 4 * (q + 1);
    Shape s;
    for (int row = 0; row < rows; ++row) {
        bool upper = row > q;
        int k = upper ? row - (q + 1) : row;
        float phi = (upper ? 0.0f : -90.0f) + 90.0f * static_cast<float>(k) / static_cast<float>(q);
        for (int col = 0; col < cols; ++col) {
            int quadrant = col / (q + 1), step = col % (q + 1);
            float theta = 90.0f * (static_cast<float>(quadrant) + static_cast<float>(step) / static_cast<float>(q));
            // The corner is picked by the quadrant's middle angle, because at its edges cos or sin
            // is close to 0 and rounding could give the wrong sign.
            float mid = (90.0f * static_cast<float>(quadrant) + 45.0f) * engine::kDegToRad;
            float p = phi * engine::kDegToRad, t = theta * engine::kDegToRad;
            Vec3 d{std::cos(p) * std::cos(t), std::sin(p), std::cos(p) * std::sin(t)};
            Vec3 offset{std::cos(mid) > 0 ? inner.x : -inner.x, upper ? inner.y : -inner.y,
                        std::sin(mid) > 0 ? inner.z : -inner.z};
            s.AddVertex(offset + d * radius, d);
        }
    }
    auto at = [cols](int row, int col) { return static_cast<std::uint32_t>(row * cols + (col % cols)); };
    for (int row = 0; row + 1 < rows; ++row)
        for (int col = 0; col < cols; ++col)
            AddCell(s, at(row, col), at(row, col + 1), at(row + 1, col + 1), at(row + 1, col));
    // The flat top and bottom between the four pushed-out poles.
    for (int row : {0, rows - 1}) {
        // All q + 1 columns of a quadrant meet at the pole, so its first column stands for the
        // whole corner. If inner.x or inner.z is 0, the cell has no area and AddCell leaves it
        // out.
        std::uint32_t c0 = at(row, 0), c1 = at(row, q + 1), c2 = at(row, 2 * (q + 1)), c3 = at(row, 3 * (q + 1));
        AddCell(s, c0, c1, c2, c3);
    }
    s.OrientToNormals();
    return s;
}

// The radius is half of every side, so inner is zero and the flat bands collapse to nothing.
Shape Sphere(float radius, int quarterSteps) {
    return RoundedBox({radius * 2, radius * 2, radius * 2}, radius, quarterSteps);
}

// A length below the diameter is raised to it and gives a sphere. Capsule(0.04, 0.2) leaves
// inner.y = 0.06 above and below the middle.
Shape Capsule(float radius, float length, int quarterSteps) {
    return RoundedBox({radius * 2, std::max(length, radius * 2), radius * 2}, radius, quarterSteps);
}

Shape Cylinder(float radius, float height, int segments) {
    float h = height * 0.5f;
    return Lathe(Profile().Corner(0, -h).Corner(radius, -h).Corner(radius, h).Corner(0, h), segments);
}

// The tip has a band on one side only, so a Smooth point already takes the slanted side's normal.
Shape Cone(float radius, float height, int segments) {
    float h = height * 0.5f;
    return Lathe(Profile().Corner(0, -h).Corner(radius, -h).Smooth(0, h), segments);
}

Shape Torus(float major, float minor, int majorSegments, int minorSegments) {
    Shape s;
    // Both loops run through the last step, so the seam has its own copy of the first ring and a
    // row is minorSegments + 1 long.
    for (int i = 0; i <= majorSegments; ++i) {
        float u = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(majorSegments);
        Vec3 centre{std::cos(u) * major, 0, std::sin(u) * major};
        for (int j = 0; j <= minorSegments; ++j) {
            float v = 2 * engine::kPi * static_cast<float>(j) / static_cast<float>(minorSegments);
            Vec3 n{std::cos(v) * std::cos(u), std::sin(v), std::cos(v) * std::sin(u)};
            s.AddVertex(centre + n * minor, n);
        }
    }
    auto at = [minorSegments](int i, int j) { return static_cast<std::uint32_t>(i * (minorSegments + 1) + j); };
    for (int i = 0; i < majorSegments; ++i)
        for (int j = 0; j < minorSegments; ++j) AddCell(s, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    s.OrientToNormals();
    return s;
}

Profile& Profile::Smooth(float radius, float y) {
    points_.push_back({radius, y});
    return *this;
}

// The first copy ends the band before and the second starts the band after. The zero-length step
// between them has no normal, so neither copy is blended with the other's band.
Profile& Profile::Corner(float radius, float y) {
    points_.push_back({radius, y});
    points_.push_back({radius, y});
    return *this;
}

// Rows follow the profile points and columns follow the angle. List the profile from bottom to
// top: an upward step (0, 1) gets the normal (1, 0), away from the axis, and the reverse order
// would turn the surface inwards. A partial turn is left open at its two cut sides.
Shape Lathe(const Profile& profile, int segments, float fromDeg, float toDeg) {
    const std::vector<Vec2>& pts = profile.Points();
    std::size_t n = pts.size();
    auto segmentNormal = [&pts](std::size_t i) {  // of the band pts[i] -> pts[i + 1]
        Vec2 t = pts[i + 1] - pts[i];
        float len = t.Length();
        return len < 1e-7f ? Vec2{} : Vec2{t.y / len, -t.x / len};
    };
    Shape s;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 before = i > 0 ? segmentNormal(i - 1) : Vec2{};
        Vec2 after = i + 1 < n ? segmentNormal(i) : Vec2{};
        Vec2 n2 = before + after;
        float len = n2.Length();
        // The first copy of an opening corner touches no real band and gets this stand-by normal;
        // its vertices are in no triangle.
        n2 = len > 1e-7f ? n2 / len : Vec2{0, 1};
        for (int k = 0; k <= segments; ++k) {
            float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(k) / static_cast<float>(segments)) *
                      engine::kDegToRad;
            float c = std::cos(a), sn = std::sin(a);
            s.AddVertex({pts[i].x * c, pts[i].y, pts[i].x * sn}, {n2.x * c, n2.y, n2.x * sn});
        }
    }
    auto at = [segments](std::size_t i, int k) { return static_cast<std::uint32_t>(i * (segments + 1) + k); };
    // Written as i + 1 < n because n - 1 would wrap round for an empty profile.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if ((pts[i + 1] - pts[i]).Length() < 1e-7f) continue;  // a corner's two copies
        for (int k = 0; k < segments; ++k) AddCell(s, at(i, k), at(i, k + 1), at(i + 1, k + 1), at(i + 1, k));
    }
    s.OrientToNormals();
    return s;
}

Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radius, int sides) {
    Shape s;
    std::size_t n = path.size();
    // Too short a path, or radii that do not match its points, gives an empty shape.
    if (n < 2 || radius.size() != n) return s;
    auto tangent = [&path, n](std::size_t i) {
        // Inner points use the direction between both neighbours, so a ring halves the bend; the
        // ends use their single neighbour.
        return (path[std::min(i + 1, n - 1)] - path[i > 0 ? i - 1 : 0]).Normalized();
    };
    // Frames carried along the path so the rings do not twist.
    Vec3 t = tangent(0);
    // Up is no use for a nearly vertical start, where its cross product with t shrinks towards
    // zero.
    Vec3 side = std::abs(t.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    Vec3 normal = Vec3::Cross(side, t).Normalized();
    for (std::size_t i = 0; i < n; ++i) {
        t = tangent(i);
        // Removing the part along the new tangent tilts the previous normal just enough to stay
        // square to the path.
        normal = (normal - t * Vec3::Dot(normal, t)).Normalized();
        Vec3 binormal = Vec3::Cross(t, normal);
        for (int k = 0; k <= sides; ++k) {
            float a = 2 * engine::kPi * static_cast<float>(k) / static_cast<float>(sides);
            Vec3 d = normal * std::cos(a) + binormal * std::sin(a);
            s.AddVertex(path[i] + d * radius[i], d);
        }
    }
    auto at = [sides](std::size_t i, int k) { return static_cast<std::uint32_t>(i * (sides + 1) + k); };
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (int k = 0; k < sides; ++k) AddCell(s, at(i, k), at(i, k + 1), at(i + 1, k + 1), at(i + 1, k));
    for (std::size_t end : {std::size_t{0}, n - 1}) {
        if (radius[end] <= 0) continue;
        Vec3 outward = end == 0 ? -tangent(0) : tangent(n - 1);
        std::uint32_t centre = s.AddVertex(path[end], outward);
        std::vector<std::uint32_t> rim;
        // The rim is copied so the cap can have flat normals and a hard edge. The copies go after
        // the rings, so at() still finds the ring vertices.
        for (int k = 0; k <= sides; ++k) rim.push_back(s.AddVertex(s.positions[at(end, k)], outward));
        for (int k = 0; k < sides; ++k) s.AddTriangle(centre, rim[static_cast<std::size_t>(k)], rim[static_cast<std::size_t>(k) + 1]);
    }
    s.OrientToNormals();
    return s;
}

}  // namespace game::content
