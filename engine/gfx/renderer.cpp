/*
 * Runs a whole frame on GL: it gathers the mesh instances once, renders the shadow map from them,
 * draws the cameras whose pictures are out of date, and lays the UI over the screen. The passes
 * share one instance buffer, two resource caches and the frame's statistics, which they add to as
 * they draw. Create must load the GL functions before anything else here runs, and the context
 * must still be usable when the renderer is destroyed.
 */
#include "engine/gfx/renderer.h"

#include <algorithm>

#include "engine/gfx/gl_api.h"
#include "engine/gfx/gpu_mesh_cache.h"
#include "engine/gfx/gpu_texture_cache.h"
#include "engine/gfx/kept_pictures.h"
#include "engine/gfx/mesh_instances.h"
#include "engine/gfx/mesh_lods.h"
#include "engine/gfx/mesh_pass.h"
#include "engine/gfx/particle_pass.h"
#include "engine/gfx/shadow_map.h"
#include "engine/gfx/ui_pass.h"
#include "engine/log/log.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/window/window.h"

namespace engine {

namespace {

// A plain function with a context pointer, the form LoadGl takes; the pointer must be the Window
// passed beside it.
void* WindowProc(const char* name, void* window) { return static_cast<Window*>(window)->GetProcAddress(name); }

// The first enabled light found lights the scene and others are ignored. Null leaves FrameLighting
// at its defaults, without shadows.
const Light* SceneLight(const Scene& scene) {
    for (Light* light : scene.FindObjectsOfType<Light>())
        if (light->Enabled()) return light;
    return nullptr;
}

std::vector<const Camera*> CamerasInDepthOrder(const Scene& scene) {
    std::vector<const Camera*> cameras;
    for (Camera* camera : scene.FindObjectsOfType<Camera>())
        if (camera->Enabled()) cameras.push_back(camera);
    // Lower depth draws first, so higher ones land on top; stable sorting keeps cameras of equal
    // depth in the order the scene returned them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void ClearTarget(const Camera& camera) {
    switch (camera.clearFlags) {
    case Camera::Clear::SolidColor: {
        const Color c = camera.backgroundColor;
        gl.ClearColor(c.r, c.g, c.b, c.a);
        // GL skips the depth part of a clear while depth writes are off, whatever an earlier pass
        // left set.
        gl.DepthMask(GL_TRUE);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // Colour stays, so this camera draws over the picture already in its target.
    case Camera::Clear::DepthOnly:
        gl.DepthMask(GL_TRUE);
        gl.Clear(GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::Clear::Nothing:
        break;
    }
}

}  // namespace

Renderer::Renderer(Window& window, const RendererOptions& options) : window_(window), options_(options) {}

RendererCreateResult Renderer::Create(Window& window, const RendererOptions& options) {
    std::string missing;
    if (!LoadGl(WindowProc, &window, missing)) {
        std::string error = "the GL context lacks " + missing;
        Log::Error(error);
        return {nullptr, error};
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Renderer> renderer(new Renderer(window, options));
    std::string error;
    // On failure the unique_ptr destroys the partly built renderer, and its destructor releases
    // what had been created.
    if (!renderer->Build(error)) {
        Log::Error("cannot build the renderer: " + error);
        return {nullptr, error};
    }
    const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    const char* device = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
    Log::Info(std::string("renderer: ") + (device ? device : "?") + ", " + (version ? version : "?"));
    return {std::move(renderer), {}};
}

bool Renderer::Build(std::string& error) {
    // The buffer comes first because the mesh cache, mesh pass and shadow map are handed its name
    // when constructed.
    gl.GenBuffers(1, &instanceBuffer_);
    meshes_ = std::make_unique<GpuMeshCache>(instanceBuffer_);
    textures_ = std::make_unique<GpuTextureCache>();
    meshPass_ = std::make_unique<MeshPass>(instanceBuffer_);
    particlePass_ = std::make_unique<ParticlePass>();
    keptPictures_ = std::make_unique<KeptPictures>();
    lods_ = std::make_unique<MeshLods>();
    uiPass_ = std::make_unique<UiPass>();
    const bool gles = window_.IsGles();
    if (!meshPass_->Build(gles, error) || !particlePass_->Build(gles, error) || !uiPass_->Build(gles, error))
        return false;
    // With shadows off shadowMap_ stays null, which RenderScene tests before using it.
    if (options_.shadows) {
        shadowMap_ = std::make_unique<ShadowMap>(options_.shadowMapSize, instanceBuffer_);
        if (!shadowMap_->Build(gles, error)) return false;
    }
    // GL holds an error until it is read, so one check at the end can notice a failure in the
    // calls above.
    if (gl.GetError() != GL_NO_ERROR) {
        error = "GL error while setting up";
        return false;
    }
    return true;
}

Renderer::~Renderer() {
    // GL objects go before the buffer their vertex arrays point into.
    uiPass_.reset();
    particlePass_.reset();
    shadowMap_.reset();
    meshPass_.reset();
    textures_.reset();
    lods_.reset();
    meshes_.reset();
    if (instanceBuffer_) gl.DeleteBuffers(1, &instanceBuffer_);
}

void Renderer::Render() {
    if (Engine::HasCurrent()) RenderScene(Engine::Current().GetScene());
}

void Renderer::RenderScene(const Scene& scene) {
    // The passes only add to these counts, so they must start each frame at zero.
    stats_ = {};
    textures_->BeginFrame();
    // Collecting before any lookup frees the GPU objects of resources that died since the last
    // frame.
    meshes_->Collect();
    textures_->Collect();
    lods_->Collect();

    const std::vector<MeshInstance> instances = GatherMeshInstances(scene);
    FrameLighting lighting;
    if (const Light* light = SceneLight(scene)) {
        const Vec3 forward = light->GetTransform().Forward();
        // The shader wants the direction towards the light: one shining straight down, (0, -1, 0),
        // gives (0, 1, 0).
        lighting.toLight = -forward.Normalized();
        lighting.light = Color{light->color.r * light->intensity, light->color.g * light->intensity,
                               light->color.b * light->intensity, 1.0f};
        lighting.ambient = light->ambient;
        // When this is skipped shadowStrength keeps its default 0, which turns shadows off in the
        // mesh shader.
        if (shadowMap_ && light->castsContactShadows && !instances.empty()) {
            shadowMap_->Render(forward, instances, *meshes_, *lods_, stats_);
            lighting.shadowMatrix = shadowMap_->ShadowMatrix();
            lighting.shadowTexture = shadowMap_->DepthTexture();
            lighting.shadowStrength = 0.6f;
            lighting.shadowTexel = shadowMap_->Texel();
            lighting.shadowBias = shadowMap_->DepthBias();
        }
    }

    // The screen starts black so that frames do not depend on what was there.
    const int screenWidth = window_.DrawableWidth(), screenHeight = window_.DrawableHeight();
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Viewport(0, 0, screenWidth, screenHeight);
    gl.ClearColor(0, 0, 0, 1);
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const std::vector<const Camera*> cameras = CamerasInDepthOrder(scene);
    // The lighting is passed along because a changed light or shadow makes a kept picture stale
    // too. With three cameras and one picture kept, two are drawn and picturesKept is 1.
    const std::vector<const Camera*> drawn = keptPictures_->ToDraw(cameras, instances, lighting);
    stats_.picturesKept = static_cast<int>(cameras.size() - drawn.size());
    for (const Camera* camera : drawn) {
        // A target texture that is not a render target counts as none, and the camera draws to the
        // screen.
        const bool toTexture = camera->targetTexture && camera->targetTexture->IsRenderTarget();
        gl.BindFramebuffer(GL_FRAMEBUFFER, toTexture ? textures_->Framebuffer(camera->targetTexture) : 0);
        gl.Viewport(0, 0, toTexture ? camera->targetTexture->RenderWidth() : screenWidth,
                    toTexture ? camera->targetTexture->RenderHeight() : screenHeight);
        ClearTarget(*camera);
        // Each camera gets its own copy, since UseLighter swaps meshes by how large this view
        // shows them and the next camera must start from the full list.
        std::vector<MeshInstance> seen = instances;
        stats_.lighterMeshes += lods_->UseLighter(
            seen, *camera, toTexture ? camera->targetTexture->RenderHeight() : screenHeight);
        meshPass_->Draw(*camera, seen, lighting, *meshes_, *textures_, stats_);
        // The samples go into the texture now; soft-edged particles draw on it
        // at one sample a pixel, which costs a quarter of drawing them on the samples.
        if (toTexture) gl.BindFramebuffer(GL_FRAMEBUFFER, textures_->Resolve(camera->targetTexture));
        // Particles follow the meshes because they are depth tested against them and blended over
        // them.
        particlePass_->Draw(scene, *camera, *textures_, stats_);
        ++stats_.cameras;
    }

    // The last camera may have left a texture's framebuffer and viewport set, and the UI belongs
    // on the screen.
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Viewport(0, 0, screenWidth, screenHeight);
    if (ui_) {
        // The list is kept between frames, so without clearing it last frame's UI would be drawn
        // again.
        uiList_.Clear();
        ui_->BuildDrawList(uiList_);
        uiPass_->Draw(uiList_, screenWidth, screenHeight, *textures_, stats_);
    }
    // Read last, so that uploads made during the camera and UI passes are counted.
    stats_.textureUploads = textures_->UploadsThisFrame();
}

void Renderer::Finish() { gl.Finish(); }

PixelImage Renderer::ReadPixels() {
    PixelImage image;
    image.width = window_.DrawableWidth();
    image.height = window_.DrawableHeight();
    // A window without area, such as a minimized one, gives an empty image rather than a read of
    // zero size.
    if (image.width <= 0 || image.height <= 0) return {};
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(image.width) * image.height * 4);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL returns the bottom row first, while PixelImage starts at the top.
    image.rgba = FlippedRows(bottomUp.data(), image.width, image.height);
    return image;
}

}  // namespace engine
