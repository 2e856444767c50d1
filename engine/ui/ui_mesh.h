#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

// The triangles one graphic draws, in its rectangle's local units, before
// effects add to them and the canvas places them on the screen. Texture
// coordinates have (0, 0) at the lower left of the picture.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddQuad(const Rect& position, const Rect& uv, Color32 color);
    // A polygon as a fan around its first point, which must see all the others.
    void AddFan(const std::vector<UiVertex>& points);
};

}  // namespace engine
