/*
 * Saves a frame by passing the pixels of the derived class's ReadPixels() to WritePng(), or fails
 * if they are empty.
 */
#include "engine/gfx/render_system.h"

#include "engine/gfx/png_file.h"

namespace engine {

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path, std::string& error) {
    PixelImage image = ReadPixels();
    if (image.Empty()) {
        error = "no rendered frame to save (GL-free mode)";
        return false;
    }
    return WritePng(path, image, error);
}

}  // namespace engine
