#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// An image file's pixels as RGBA8, first row at the top.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// PNG, JPEG, BMP, GIF (first frame) and the like from their bytes; nothing
// when they are not an image this can read.
std::optional<DecodedImage> DecodeImage(std::string_view bytes);

}  // namespace engine
