#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 image in memory, or a render target the renderer draws into (then
// pixels stays empty and the renderer keeps the GPU copy). The renderer
// uploads pixels again whenever version changes.
class Texture {
public:
    Texture(int width, int height, bool renderTarget = false)
        : width_(width), height_(height), renderTarget_(renderTarget) {
        if (!renderTarget) pixels_.assign(static_cast<std::size_t>(width) * height * 4, 255);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsRenderTarget() const { return renderTarget_; }
    // A render target may be drawn at a fraction of its size, fewer pixels
    // to fill, and shown stretched back to it. Its size, which cameras and
    // the pictures showing it go by, stays; the renderer draws RenderWidth
    // x RenderHeight pixels.
    void SetRenderScale(float scale) {
        if (scale == renderScale_) return;
        renderScale_ = scale;
        ++version_;
    }
    float RenderScale() const { return renderScale_; }
    int RenderWidth() const { return Scaled(width_); }
    int RenderHeight() const { return Scaled(height_); }
    // Row-major RGBA, first row at the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::vector<std::uint8_t>& MutablePixels() {
        ++version_;
        return pixels_;
    }
    // Render targets follow the screen size; resizing drops the old contents.
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        if (!renderTarget_) pixels_.assign(static_cast<std::size_t>(width) * height * 4, 255);
        ++version_;
    }
    std::uint64_t Version() const { return version_; }
    std::string name;
    // Render targets: samples per pixel the camera draws with (1: none). The
    // renderer resolves them into the texture after the camera's pass, so
    // edges are smoothed; it asks the GPU for no more than it offers.
    int antiAliasing = 1;

private:
    int Scaled(int size) const {
        const int scaled = static_cast<int>(static_cast<float>(size) * renderScale_ + 0.5f);
        return scaled > 1 ? scaled : 1;
    }

    int width_, height_;
    float renderScale_ = 1;
    bool renderTarget_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
