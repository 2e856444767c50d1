/*
 * Rebuilds a mesh with recoloured, shifted copies of itself ahead of the original. Triangles later
 * in the list draw over earlier ones, so the copies lie beneath. Shadow asks for one copy and
 * Outline for four, one per diagonal.
 */
#include "engine/ui/shadow.h"

#include <array>

namespace engine {

void Shadow::AddCopiesBeneath(UiMesh& mesh, const Vec2* offsets, int count) const {
    const std::size_t vertexCount = mesh.vertices.size(), indexCount = mesh.indices.size();
    UiMesh out;
    out.vertices.reserve(vertexCount * static_cast<std::size_t>(count + 1));
    out.indices.reserve(indexCount * static_cast<std::size_t>(count + 1));
    for (int copy = 0; copy <= count; ++copy) {
        // Each pass's indices must point at its own vertices: with 4 vertices, the second pass
        // starts at 4.
        auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (std::size_t i = 0; i < vertexCount; ++i) {
            UiVertex v = mesh.vertices[i];
            if (copy < count) {  // the last pass is the graphic itself, on top
                v.position += offsets[copy];
                Color c = effectColor;
                // Vertex alpha is a byte, so 128 scales the effect's alpha by about 0.5.
                if (useGraphicAlpha) c.a *= static_cast<float>(v.color.a) / 255.0f;
                v.color = Color32(c);
            }
            out.vertices.push_back(v);
        }
        for (std::size_t i = 0; i < indexCount; ++i) out.indices.push_back(base + mesh.indices[i]);
    }
    // Replaced only now, since every pass reads the original mesh.
    mesh = std::move(out);
}

void Shadow::ModifyMesh(UiMesh& mesh) const { AddCopiesBeneath(mesh, &effectDistance, 1); }

void Outline::ModifyMesh(UiMesh& mesh) const {
    Vec2 d = effectDistance;
    std::array<Vec2, 4> offsets{Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}};
    AddCopiesBeneath(mesh, offsets.data(), static_cast<int>(offsets.size()));
}

}  // namespace engine
