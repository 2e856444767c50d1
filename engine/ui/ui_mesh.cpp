/*
 * Appends shapes to one shared list of vertices and indices. Each method notes the vertex count
 * first and offsets its indices by it, so earlier shapes stay valid.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::AddQuad(const Rect& p, const Rect& uv, Color32 color) {
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{p.XMin(), p.YMin()}, {uv.XMin(), uv.YMin()}, color});
    vertices.push_back({{p.XMin(), p.YMax()}, {uv.XMin(), uv.YMax()}, color});
    vertices.push_back({{p.XMax(), p.YMax()}, {uv.XMax(), uv.YMax()}, color});
    vertices.push_back({{p.XMax(), p.YMin()}, {uv.XMax(), uv.YMin()}, color});
    // Two triangles share the diagonal from lower left to upper right.
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + i);
}

void UiMesh::AddFan(const std::vector<UiVertex>& points) {
    if (points.size() < 3) return;
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Five points give three triangles around the first: 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(first);
        indices.push_back(first + i);
        indices.push_back(first + i + 1);
    }
}

}  // namespace engine
