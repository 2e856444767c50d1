#pragma once

// Shared by the renderer's tests and benchmark: an offscreen window with a
// renderer, scene building blocks and hand-made UI draw lists.

#include <memory>
#include <string>
#include <utility>

#include "engine/gfx/pixel_image.h"
#include "engine/gfx/renderer.h"
#include "engine/loop/engine.h"
#include "engine/math/color.h"
#include "engine/math/quat.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"

namespace engine::render_test {

// The offscreen window and its renderer, opened once per test program (and
// again when a test asks for another size: the window's framebuffer is the screen).
struct GlContext {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::string error;
    int width = 0, height = 0;

    static GlContext& Shared() { return Sized(540, 960); }
    static GlContext& Sized(int width, int height) {
        static GlContext context;
        if (context.width != width || context.height != height) {
            context.renderer.reset();
            context.window.reset();
            context = Open(width, height);
        }
        return context;
    }

private:
    static GlContext Open(int width, int height) {
        GlContext c;
        c.width = width;
        c.height = height;
        WindowOptions options;
        options.width = width;
        options.height = height;
        options.frameCap = 0;  // frames of fixed length: never sleep
        WindowOpenResult opened = WindowSystem::Open(options);
        if (!opened.window) {
            c.error = opened.error;
            return c;
        }
        c.window = std::move(opened.window);
        RendererCreateResult created = Renderer::Create(*c.window);
        c.renderer = std::move(created.renderer);
        c.error = created.error;
        return c;
    }
};

// A UI source handing out a list the test filled by hand.
class FixedUi final : public UiDrawSource {
public:
    UiDrawList list;
    int builds = 0;
    void BuildDrawList(UiDrawList& out) override {
        // Copied, not moved, so the same quads are there for the following frames.
        out = list;
        ++builds;
    }
};

// A rectangle of two triangles; uv from (0, 0) at the lower left to (1, 1).
inline void AddQuad(UiDrawList& list, Rect rect, Color32 color, std::shared_ptr<Texture> texture = nullptr,
                    const Rect* clip = nullptr) {
    // Taken before the four vertices go in, because indices count from the start of the whole
    // list: a second quad has base 4 and indices 4, 5, 7, 4, 7, 6.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.push_back({{rect.XMin(), rect.YMin()}, {0, 0}, color});
    list.vertices.push_back({{rect.XMax(), rect.YMin()}, {1, 0}, color});
    list.vertices.push_back({{rect.XMin(), rect.YMax()}, {0, 1}, color});
    list.vertices.push_back({{rect.XMax(), rect.YMax()}, {1, 1}, color});
    UiDrawCommand command;
    command.texture = std::move(texture);
    // Read before the six indices are appended, so it points at this quad's first one: 0 for the
    // first quad, 6 for the second.
    command.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    command.indexCount = 6;
    if (clip) {
        command.clipped = true;
        command.clip = *clip;
    }
    list.indices.insert(list.indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    list.commands.push_back(std::move(command));
}

inline std::shared_ptr<Material> MakeMaterial(std::string name, Color color, float gloss = 0) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    // Zero leaves the property unset instead of storing a 0.
    if (gloss > 0) m->SetFloat("gloss", gloss);
    return m;
}

inline SceneObject& AddMeshObject(Scene& scene, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                                  Vec3 position, Quat rotation = Quat::Identity(), int layer = 0) {
    // Reads the mesh's name before the pointer is moved away below. A null mesh is allowed: the
    // object gets a fallback name and a MeshFilter without a mesh.
    SceneObject& object = scene.CreateObject(mesh ? mesh->name : "Mesh");
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    object.AddComponent<MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return object;
}

inline Camera& AddCamera(Scene& scene, Vec3 position, Vec3 euler, std::shared_ptr<Texture> target = nullptr) {
    SceneObject& object = scene.CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Quat::Euler(euler.x, euler.y, euler.z));
    Camera& camera = object.AddComponent<Camera>();
    // Left null, the camera draws to the screen.
    camera.targetTexture = std::move(target);
    return camera;
}

inline Light& AddLight(Scene& scene, Vec3 euler) {
    SceneObject& object = scene.CreateObject("Light");
    // Only the rotation is set, since callers choose a direction and no place; the position keeps
    // its default.
    object.GetTransform().SetRotation(Quat::Euler(euler.x, euler.y, euler.z));
    return object.AddComponent<Light>();
}

// The pixel at x, y counted from the lower left, as the screen counts.
inline Color32 PixelAt(const PixelImage& image, int x, int y) {
    // Rows are stored top first, hence the flip: in a 960-high image y = 0 reads row 959. The row
    // is widened to size_t before it is multiplied. x and y must lie inside the image.
    const std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

}  // namespace engine::render_test
