#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "game/art/shapes.h"

namespace game::art {

// How a shape is filled: one colour, or a vertical blend from top to bottom
// between two image rows.
struct Fill {
    engine::Color top;
    engine::Color bottom;
    float fromY = 0, toY = 0;

    static Fill Solid(engine::Color c) { return {c, c, 0, 0}; }
    static Fill Vertical(engine::Color top, engine::Color bottom, float fromY, float toY) {
        return {top, bottom, fromY, toY};
    }
    engine::Color At(float y) const;
};

// Our small rasteriser: shapes painted one over another, each pixel covered
// by how far its centre lies inside the shape (a one-pixel soft edge), so
// edges are smooth at any size.
class VectorCanvas {
public:
    VectorCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Paint(const Shape& shape, const Fill& fill);
    void Paint(const Shape& shape, engine::Color color) { Paint(shape, Fill::Solid(color)); }
    // The shape with a stroke of this width round it, the stroke beneath.
    void PaintOutlined(const Shape& shape, const Fill& fill, engine::Color stroke, float width);
    // RGBA8, rows top first, straight alpha.
    std::vector<std::uint8_t> Pixels() const;

private:
    int width_, height_;
    std::vector<float> premultiplied_;  // RGBA per pixel
};

}  // namespace game::art
