/*
 * Appends placed shapes to one growing mesh, vertices first and triangles after, then hands it
 * over. Share moves the mesh out through Take, so every part must be added before it.
 */
#include "game/content/model_mesh.h"

#include "engine/math/quat.h"

namespace game::content {

using engine::Vec3;

void ModelMesh::Add(const Shape& shape, engine::Color color, const Place& place) {
    engine::Quat rotation = engine::Quat::Euler(place.euler);
    Vec3 s = place.scale;
    // An odd number of negative factors turns the triangles inside out, so their winding is
    // swapped below; {-1, -1, 1} has product 1 and keeps it.
    bool mirrored = s.x * s.y * s.z < 0;
    // Taken before the vertices go in: shape indices count from 0 and must be shifted past the
    // parts already there.
    auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        mesh_.positions.push_back(place.at + rotation * Vec3::Scale(shape.positions[i], s));
        // Normals take the inverse scale so they stay perpendicular to the
        // stretched surface.
        Vec3 n = shape.normals[i];
        // No scale component may be 0 here.
        mesh_.normals.push_back((rotation * Vec3{n.x / s.x, n.y / s.y, n.z / s.z}).Normalized());
        mesh_.colors.push_back(color);
    }
    for (std::size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
        std::uint32_t a = base + shape.indices[t], b = base + shape.indices[t + 1], c = base + shape.indices[t + 2];
        if (mirrored)
            mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
        else
            mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
}

std::shared_ptr<const engine::Mesh> ModelMesh::Share(std::string name) {
    engine::Mesh mesh = Take();
    mesh.name = std::move(name);
    mesh.RecalculateBounds();
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

}  // namespace game::content
