#pragma once

#include <filesystem>
#include <string>

#include "engine/gfx/pixel_image.h"
#include "engine/gfx/render_stats.h"
#include "engine/loop/engine_system.h"

namespace engine {

class UiDrawSource;

// What the app drives each frame: the GL renderer, or the null renderer of
// the GL-free headless mode. Added to the engine with AddSystem.
class RenderSystem : public EngineSystem {
public:
    // The UI drawn over the cameras; null draws none. Not owned.
    virtual void SetUiSource(UiDrawSource* source) = 0;
    virtual const RenderStats& Stats() const = 0;
    // The frame just rendered, RGBA, top row first; empty when there is none.
    // Read it after the engine's frame and before the window presents it.
    virtual PixelImage ReadPixels() = 0;
    // ReadPixels written as a PNG; false with the reason in error.
    bool SaveScreenshot(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
