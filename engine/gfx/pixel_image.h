#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// RGBA8 pixels, first row at the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return rgba.empty(); }
};

// RGBA rows in the opposite order: GL keeps images bottom row first.
std::vector<std::uint8_t> FlippedRows(const std::uint8_t* rgba, int width, int height);

}  // namespace engine
