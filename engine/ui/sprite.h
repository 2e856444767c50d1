#pragma once

#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace engine {

// A picture in a texture: its rectangle (pixels, from the texture's lower
// left), the 9-slice border (left, bottom, right, top pixels) and its
// density: at 100 pixels per unit one sprite pixel is one canvas unit, at
// 200 half of one.
struct Sprite {
    static constexpr float kReferencePixelsPerUnit = 100;

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vec4 border;
    float pixelsPerUnit = 100;

    // Texture coordinates of the rectangle, (0, 0) at the lower left.
    Rect UvRect() const {
        if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
        auto w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
    }
    // Canvas units per sprite pixel.
    float UnitsPerPixel() const { return pixelsPerUnit > 0 ? kReferencePixelsPerUnit / pixelsPerUnit : 1.0f; }
    // The size the sprite has at its own resolution, in canvas units.
    Vec2 NativeSize() const { return rect.Size() * UnitsPerPixel(); }
};

}  // namespace engine
