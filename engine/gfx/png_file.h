#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/gfx/pixel_image.h"

namespace engine {

// Writes the image as a PNG, atomically (a reader never sees half a file).
// False with the reason in error; nothing is left behind on failure.
bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string& error);

// The image in a PNG file as RGBA, or nothing if it is missing or unreadable.
std::optional<PixelImage> ReadPng(const std::filesystem::path& path);

}  // namespace engine
