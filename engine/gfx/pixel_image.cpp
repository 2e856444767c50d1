/*
 * Copies tightly packed RGBA rows into a new buffer in reverse order: with height 3, row 0 lands
 * in row 2 and row 1 stays put.
 */
#include "engine/gfx/pixel_image.h"

#include <cstring>

namespace engine {

std::vector<std::uint8_t> FlippedRows(const std::uint8_t* rgba, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> out(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) std::memcpy(out.data() + row * (height - 1 - y), rgba + row * y, row);
    return out;
}

}  // namespace engine
