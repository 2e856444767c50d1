/*
 * Converts between PixelImage and PNG files, going through a byte string in memory both ways, so
 * encoding or decoding is kept apart from file access.
 */
#include "engine/gfx/png_file.h"

#include <stb_image_write.h>

#include "engine/render/image_decode.h"
#include "engine/store/file_io.h"

namespace engine {

namespace {

void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string& error) {
    // Widening before the multiplication keeps large sizes from overflowing int; a 2 × 2 image
    // must hold exactly 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no image to write";
        return false;
    }
    std::string bytes;
    if (!stbi_write_png_to_func(AppendBytes, &bytes, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        error = "cannot encode the PNG";
        return false;
    }
    // The file is touched only once encoding has succeeded, so a failed encode leaves an earlier
    // file as it was.
    if (!WriteFileAtomic(path, bytes)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::optional<PixelImage> ReadPng(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    std::shared_ptr<Texture> decoded = DecodeImage(*bytes);
    // An unreadable file and undecodable bytes give the caller the same empty result.
    if (!decoded) return std::nullopt;
    return PixelImage{decoded->Width(), decoded->Height(), decoded->Pixels()};
}

}  // namespace engine
