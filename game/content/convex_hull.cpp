#include "game/content/convex_hull.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace game::content {

using engine::Vec3;

namespace {

struct Face {
    std::array<std::size_t, 3> v;
    Vec3 normal;  // outward, unit
    float offset;  // normal · point on the plane
};

Face MakeFace(const std::vector<Vec3>& p, std::size_t a, std::size_t b, std::size_t c) {
    Vec3 n = Vec3::Cross(p[b] - p[a], p[c] - p[a]).Normalized();
    return {{a, b, c}, n, Vec3::Dot(n, p[a])};
}

// Points closer than a micrometre are one point.
std::vector<Vec3> Distinct(const std::vector<Vec3>& points) {
    std::set<std::array<long long, 3>> seen;
    std::vector<Vec3> out;
    for (Vec3 p : points) {
        std::array<long long, 3> key{std::llround(p.x * 1e6), std::llround(p.y * 1e6), std::llround(p.z * 1e6)};
        if (seen.insert(key).second) out.push_back(p);
    }
    return out;
}

}  // namespace

// Incremental hull: start from a tetrahedron, add each outside point by
// replacing the faces it sees with a fan to their horizon.
std::size_t HullCornerCount(const std::vector<Vec3>& input) {
    std::vector<Vec3> p = Distinct(input);
    if (p.size() < 4) return p.size();
    float scale = 0;
    for (Vec3 v : p) scale = std::max(scale, v.Length());
    const float eps = std::max(scale, 1e-3f) * 1e-5f;

    // A non-flat starting tetrahedron.
    std::size_t a = 0, b = 1, c = 2, d = 3;
    for (std::size_t i = 1; i < p.size(); ++i)
        if ((p[i] - p[a]).Length() > (p[b] - p[a]).Length()) b = i;
    float best = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        float area = Vec3::Cross(p[b] - p[a], p[i] - p[a]).Length();
        if (area > best) best = area, c = i;
    }
    best = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        float vol = std::abs(Vec3::Dot(Vec3::Cross(p[b] - p[a], p[c] - p[a]), p[i] - p[a]));
        if (vol > best) best = vol, d = i;
    }
    if (best <= eps * eps * eps) return 3;  // flat: not a solid
    if (Vec3::Dot(Vec3::Cross(p[b] - p[a], p[c] - p[a]), p[d] - p[a]) > 0) std::swap(b, c);
    std::vector<Face> faces = {MakeFace(p, a, b, c), MakeFace(p, a, d, b), MakeFace(p, b, d, c), MakeFace(p, c, d, a)};

    for (std::size_t i = 0; i < p.size(); ++i) {
        std::vector<Face> kept;
        std::map<std::pair<std::size_t, std::size_t>, int> edges;  // directed edges of the faces seen
        for (const Face& f : faces) {
            if (Vec3::Dot(f.normal, p[i]) - f.offset > eps) {
                for (int k = 0; k < 3; ++k) edges[{f.v[k], f.v[(k + 1) % 3]}]++;
            } else {
                kept.push_back(f);
            }
        }
        if (edges.empty()) continue;  // inside
        for (const auto& [e, count] : edges)
            if (!edges.count({e.second, e.first})) kept.push_back(MakeFace(p, e.first, e.second, i));
        faces = std::move(kept);
    }
    std::set<std::size_t> corners;
    for (const Face& f : faces) corners.insert(f.v.begin(), f.v.end());
    return corners.size();
}

}  // namespace game::content
