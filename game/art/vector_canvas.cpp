/*
 * Turns distance shapes into pixels by blending layers in call order into a float buffer, then
 * converts that to bytes. Colour stays multiplied by alpha until Pixels divides it out, so soft
 * edges blend correctly.
 */
#include "game/art/vector_canvas.h"

#include <algorithm>

namespace game::art {

engine::Color Fill::At(float y) const {
    // Solid fills have equal rows and end here, which also avoids dividing by zero.
    if (toY <= fromY) return top;
    return engine::Color::Lerp(top, bottom, (y - fromY) / (toY - fromY));
}

VectorCanvas::VectorCanvas(int width, int height)
    : width_(width), height_(height), premultiplied_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f) {}

void VectorCanvas::Paint(const Shape& shape, const Fill& fill) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            engine::Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Distance -0.5 or less covers fully, 0 covers half, and 0.5 or more not at all.
            float coverage = engine::Clamp01(0.5f - shape(centre));
            if (coverage <= 0) continue;
            engine::Color c = fill.At(centre.y);
            float a = c.a * coverage;
            float* px = &premultiplied_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
            px[0] = c.r * a + px[0] * (1 - a);
            px[1] = c.g * a + px[1] * (1 - a);
            px[2] = c.b * a + px[2] * (1 - a);
            px[3] = a + px[3] * (1 - a);
        }
}

void VectorCanvas::PaintOutlined(const Shape& shape, const Fill& fill, engine::Color stroke, float width) {
    // The wider shape goes first; the fill then hides all but the outer rim.
    Paint(Offset(shape, width), stroke);
    Paint(shape, fill);
}

std::vector<std::uint8_t> VectorCanvas::Pixels() const {
    std::vector<std::uint8_t> out(premultiplied_.size());
    for (std::size_t i = 0; i < premultiplied_.size(); i += 4) {
        float a = premultiplied_[i + 3];
        // Fully transparent pixels become white with alpha 0, avoiding a division by zero and dark
        // fringes when filtered.
        for (int k = 0; k < 3; ++k) out[i + static_cast<std::size_t>(k)] = engine::Color32::ToByte(a > 0 ? premultiplied_[i + static_cast<std::size_t>(k)] / a : 1.0f);
        out[i + 3] = engine::Color32::ToByte(a);
    }
    return out;
}

}  // namespace game::art
