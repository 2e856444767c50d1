#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace engine {

// Vertex of the UI pass: position in screen pixels from the lower left.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

// A run of triangles drawn with one texture (null: plain white) and, when
// clipped, only inside the clip rectangle (screen pixels).
struct UiDrawCommand {
    std::shared_ptr<Texture> texture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clipped = false;
    Rect clip;
};

// Everything the UI draws in one frame, back to front. Built by the UI
// facility, drawn by the renderer after the 3D cameras.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

// Implemented by the UI facility; the renderer asks it for each frame's list.
class UiDrawSource {
public:
    virtual ~UiDrawSource() = default;
    virtual void BuildDrawList(UiDrawList& out) = 0;
};

}  // namespace engine
