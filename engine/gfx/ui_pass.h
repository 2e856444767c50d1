#pragma once

#include <string>

#include "engine/gfx/shader_program.h"

namespace engine {

class GpuTextureCache;
struct RenderStats;
struct UiDrawList;

// Draws the UI draw list over the screen, back to front, with straight
// (not premultiplied) alpha blending: UI colours and images carry plain alpha.
class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Build(bool gles, std::string& error);
    void Draw(const UiDrawList& list, int screenWidth, int screenHeight, GpuTextureCache& textures,
              RenderStats& stats);

private:
    ShaderProgram program_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int screenSize_ = -1, texture_ = -1;
};

}  // namespace engine
