/*
 * Clusters vertices on a uniform grid in three passes. The first puts each vertex in a cell and in
 * one of that cell's merged vertices, summing positions, normals and uvs. The second turns the
 * sums into output vertices, and the third maps the source triangles onto them through mergedOf.
 * The averages are complete only when the first pass has ended, so the order matters.
 */
#include "engine/render/mesh_simplify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

constexpr float kCreaseCos = 0.7071f;  // 45 degrees

// The vertices of one cell that end up as one.
struct Merged {
    Color color;
    // Direction of the first vertex merged here. Later ones are compared with it, not with the
    // running sum, so a group can't drift round a curve.
    Vec3 seedNormal;
    Vec3 normalSum;
    Vec2 uvSum;
    int count = 0;
    std::uint32_t index = 0;  // in the output
};

struct Cell {
    Vec3 positionSum;
    int count = 0;
    std::vector<Merged> merged;
};

// Packs three cell numbers at 21 bits each, so each must stay below 2^21. With extent 10 and 5
// cells, size is 2: offset 3 gives 1, and the far edge at 10 gives 5.
std::uint64_t CellKey(Vec3 p, Vec3 origin, float size) {
    auto axis = [&](float v, float o) { return static_cast<std::uint64_t>(std::max(0.0f, std::floor((v - o) / size))); };
    return axis(p.x, origin.x) | axis(p.y, origin.y) << 21 | axis(p.z, origin.z) << 42;
}

struct TriangleHash {
    std::size_t operator()(const std::array<std::uint32_t, 3>& t) const {
        return (static_cast<std::size_t>(t[0]) * 73856093u) ^ (static_cast<std::size_t>(t[1]) * 19349663u) ^
               (static_cast<std::size_t>(t[2]) * 83492791u);
    }
};

}  // namespace

Mesh SimplifiedMesh(const Mesh& mesh, int cells) {
    Mesh out;
    out.name = mesh.name;
    const std::size_t n = mesh.positions.size();
    if (n == 0 || mesh.indices.size() < 3 || cells < 1) return mesh;
    const bool hasNormals = mesh.normals.size() == n, hasColors = mesh.colors.size() == n, hasUvs = mesh.uvs.size() == n;

    Vec3 lo = mesh.positions.front(), hi = lo;
    for (const Vec3& p : mesh.positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const Vec3 extent = hi - lo;
    const float size = std::max({extent.x, extent.y, extent.z, 1e-6f}) / static_cast<float>(cells);

    // Each vertex to its cell and, within it, to the vertex it merges into.
    std::unordered_map<std::uint64_t, Cell> grid;
    std::vector<std::uint64_t> cellOf(n);
    // Cell pointers survive the map's rehashing, but merged is a vector that may reallocate, so
    // its entry is kept as an index.
    std::vector<std::pair<Cell*, std::size_t>> mergedOf(n);
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        cellOf[i] = CellKey(mesh.positions[i], lo, size);
        Cell& cell = grid[cellOf[i]];
        cell.positionSum += mesh.positions[i];
        ++cell.count;
        const Color color = hasColors ? mesh.colors[i] : Color::White();
        const Vec3 normal = hasNormals ? mesh.normals[i] : Vec3{};
        std::size_t m = 0;
        // The seed is unit length, so scaling the limit by the normal's length compares angles
        // alone: 30 degrees (0.87) joins, 60 (0.5) doesn't. Without normals both sides are 0 and
        // only colour separates.
        while (m < cell.merged.size() && !(cell.merged[m].color == color &&
                                           Vec3::Dot(cell.merged[m].seedNormal, normal) >= kCreaseCos * normal.Length()))
            ++m;
        if (m == cell.merged.size()) cell.merged.push_back({color, normal.Normalized(), {}, {}, 0, next++});
        Merged& merged = cell.merged[m];
        merged.normalSum += normal;
        if (hasUvs) merged.uvSum += mesh.uvs[i];
        ++merged.count;
        mergedOf[i] = {&cell, m};
    }

    out.positions.resize(next);
    if (hasNormals) out.normals.resize(next);
    if (hasColors) out.colors.resize(next);
    if (hasUvs) out.uvs.resize(next);
    for (auto& [key, cell] : grid)
        for (const Merged& m : cell.merged) {
            // The mean is over the whole cell, so vertices split by colour or crease still share
            // one position and no gap opens.
            out.positions[m.index] = cell.positionSum * (1.0f / static_cast<float>(cell.count));
            if (hasNormals) out.normals[m.index] = m.normalSum.Normalized();
            if (hasColors) out.colors[m.index] = m.color;
            if (hasUvs) out.uvs[m.index] = m.uvSum * (1.0f / static_cast<float>(m.count));
        }

    std::unordered_set<std::array<std::uint32_t, 3>, TriangleHash> kept;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        // The range checks come first because cellOf has only n entries.
        if (a >= n || b >= n || c >= n || cellOf[a] == cellOf[b] || cellOf[b] == cellOf[c] || cellOf[a] == cellOf[c])
            continue;
        auto index = [&](std::uint32_t v) { return mergedOf[v].first->merged[mergedOf[v].second].index; };
        std::array<std::uint32_t, 3> tri{index(a), index(b), index(c)};
        const Vec3 before = Vec3::Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        const Vec3 after = Vec3::Cross(out.positions[tri[1]] - out.positions[tri[0]], out.positions[tri[2]] - out.positions[tri[0]]);
        if (Vec3::Dot(before, after) <= 0) continue;  // turned over, or flat
        // The same triangle from several source ones is kept once, whichever corner it starts at.
        std::rotate(tri.begin(), std::min_element(tri.begin(), tri.end()), tri.end());
        // Rotating keeps the winding: 7,2,5 becomes 2,5,7, while the reverse face 7,5,2 becomes
        // 2,7,5 and is kept separately.
        if (kept.insert(tri).second) out.indices.insert(out.indices.end(), tri.begin(), tri.end());
    }
    out.RecalculateBounds();
    return out;
}

}  // namespace engine
