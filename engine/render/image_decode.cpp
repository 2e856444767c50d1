/*
 * Checks the size from the header first, then decodes and copies the pixels into a new Texture,
 * freeing the decoder's buffer.
 */
#include "engine/render/image_decode.h"

#include <algorithm>

#include <stb_image.h>

namespace engine {

std::shared_ptr<Texture> DecodeImage(std::string_view bytes, int mostPixelsAcross) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels) || w > mostPixelsAcross || h > mostPixelsAcross)
        return nullptr;
    // The final 4 asks for RGBA whatever the file holds, so the w * h * 4 bytes copied below
    // exactly fill the texture.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    auto texture = std::make_shared<Texture>(w, h);
    std::copy(pixels, pixels + static_cast<std::size_t>(w) * h * 4, texture->MutablePixels().begin());
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine
