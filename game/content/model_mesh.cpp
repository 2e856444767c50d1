#include "game/content/model_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quat.h"

namespace game::content {

using engine::Vec3;

namespace {

// Room for `more` elements, growing geometrically so many small parts do
// not reallocate the whole model each time.
template <typename T>
void MakeRoom(std::vector<T>& v, std::size_t more) {
    std::size_t need = v.size() + more;
    if (need > v.capacity()) v.reserve(std::max(need, v.capacity() * 2));
}

}  // namespace

void ModelMesh::Add(const Shape& shape, engine::Color color, const Place& place) {
    // The turn as its three axes, worked out once for the whole part.
    engine::Quat rotation = engine::Quat::Euler(place.euler);
    Vec3 ax = rotation * Vec3::Right(), ay = rotation * Vec3::Up(), az = rotation * Vec3::Forward();
    Vec3 s = place.scale;
    bool mirrored = s.x * s.y * s.z < 0;
    // Normals take the inverse scale so they stay perpendicular to the
    // stretched surface; a uniform scale leaves their length, so only the
    // mirrored axes' signs change.
    bool uniform = std::abs(s.x) == std::abs(s.y) && std::abs(s.y) == std::abs(s.z);
    Vec3 inv{1 / s.x, 1 / s.y, 1 / s.z};
    Vec3 sign{s.x < 0 ? -1.0f : 1.0f, s.y < 0 ? -1.0f : 1.0f, s.z < 0 ? -1.0f : 1.0f};
    auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    std::size_t n = shape.positions.size();
    MakeRoom(mesh_.positions, n);
    MakeRoom(mesh_.normals, n);
    MakeRoom(mesh_.colors, n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 p = shape.positions[i];
        mesh_.positions.push_back(place.at + ax * (p.x * s.x) + ay * (p.y * s.y) + az * (p.z * s.z));
        Vec3 nm = shape.normals[i];
        if (uniform) {
            mesh_.normals.push_back(ax * (nm.x * sign.x) + ay * (nm.y * sign.y) + az * (nm.z * sign.z));
        } else {
            mesh_.normals.push_back((ax * (nm.x * inv.x) + ay * (nm.y * inv.y) + az * (nm.z * inv.z)).Normalized());
        }
    }
    mesh_.colors.insert(mesh_.colors.end(), n, color);
    MakeRoom(mesh_.indices, shape.indices.size());
    for (std::size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
        std::uint32_t a = base + shape.indices[t], b = base + shape.indices[t + 1], c = base + shape.indices[t + 2];
        mesh_.indices.push_back(a);
        mesh_.indices.push_back(mirrored ? c : b);
        mesh_.indices.push_back(mirrored ? b : c);
    }
}

std::shared_ptr<const engine::Mesh> ModelMesh::Share(std::string name) {
    engine::Mesh mesh = Take();
    mesh.name = std::move(name);
    mesh.RecalculateBounds();
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

}  // namespace game::content
