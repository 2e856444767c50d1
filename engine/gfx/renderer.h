#pragma once

#include <memory>
#include <string>

#include "engine/gfx/render_system.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

class Window;
class Scene;
class GpuMeshCache;
class GpuTextureCache;
class KeptPictures;
class MeshLods;
class MeshPass;
class ParticlePass;
class ShadowMap;
class UiPass;

struct RendererOptions {
    bool shadows = true;    // soft shadows from the scene's light (if it casts them)
    int shadowMapSize = 512;
};

struct RendererCreateResult;

// The OpenGL renderer. Each frame: every active camera in depth order draws
// the meshes on its culling layers, then the world-space particles on them,
// into its target texture or the screen; then the UI draw list goes over the
// screen. A camera drawing into a texture keeps its last picture while
// nothing it shows has changed. Meshes drawn small are drawn with a lighter
// copy (MeshLods).
class Renderer final : public RenderSystem {
public:
    // Loads GL from the window's context and builds the shaders. On failure
    // the result holds the reason and the caller can use a NullRenderer.
    static RendererCreateResult Create(Window& window, const RendererOptions& options = {});
    ~Renderer() override;

    void Render() override;
    void SetUiSource(UiDrawSource* source) override { ui_ = source; }
    const RenderStats& Stats() const override { return stats_; }
    PixelImage ReadPixels() override;

    // Draws the scene of the current engine; Render() calls this.
    void RenderScene(const Scene& scene);
    // Waits until the GPU has finished the frame (for honest timings).
    void Finish();

private:
    Renderer(Window& window, const RendererOptions& options);
    bool Build(std::string& error);

    Window& window_;
    RendererOptions options_;
    unsigned instanceBuffer_ = 0;
    std::unique_ptr<GpuMeshCache> meshes_;
    std::unique_ptr<GpuTextureCache> textures_;
    std::unique_ptr<MeshPass> meshPass_;
    std::unique_ptr<ParticlePass> particlePass_;
    std::unique_ptr<KeptPictures> keptPictures_;
    std::unique_ptr<MeshLods> lods_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<UiPass> uiPass_;
    UiDrawSource* ui_ = nullptr;
    UiDrawList uiList_;
    RenderStats stats_;
};

struct RendererCreateResult {
    std::unique_ptr<Renderer> renderer;  // null on failure
    std::string error;
};

}  // namespace engine
