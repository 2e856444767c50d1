/*
 * Converts between PixelImage and PNG files, using stb for the format and the store's file
 * functions for disk access.
 */
#include "engine/gfx/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/store/file_io.h"

namespace engine {

namespace {

// stb may hand over the encoded data in several pieces, so each is appended to the string behind
// context.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string& error) {
    // The size must match exactly: a 2 × 2 image needs 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no image to write";
        return false;
    }
    // Encoding goes to memory first, so a failed encode never touches the file.
    std::string bytes;
    if (!stbi_write_png_to_func(AppendBytes, &bytes, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        error = "cannot encode the PNG";
        return false;
    }
    if (!WriteFileAtomic(path, bytes)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::optional<PixelImage> ReadPng(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks stb for RGBA whatever the file holds, so the buffer is w × h × 4 bytes even
    // when channels says 3.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                            static_cast<int>(bytes->size()), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    PixelImage image{w, h, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(w) * h * 4)};
    // The pixels were copied into the image above; stb's own buffer must be freed by its own
    // function.
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
