// Frame cost of the GL renderer on the machine's GL (software llvmpipe on
// the build machines): the play area of 120 items seen from above through a
// screen-sized render texture, under a full-screen UI of 60 quads.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/gfx/primitive_meshes.h"
#include "engine/render/screen.h"
#include "tests/engine/gfx/render_test_support.h"

namespace engine::render_test {
namespace {

constexpr int kItems = 120;
constexpr int kDistinctMeshes = 15;
constexpr int kUiQuads = 60;

// Fifteen item-like shapes of 500 to 1500 triangles.
std::shared_ptr<Mesh> ItemMesh(int kind) {
    // The size cycles through 0.18, 0.20, 0.22 and 0.24.
    const float s = 0.18f + 0.02f * static_cast<float>(kind % 4);
    // Kinds 4, 9 and 14 are rings. Kind 4 has s = 0.18 and the counts 24 + 8 = 32 and 12 + 1 * 2 =
    // 14.
    if (kind % 5 == 4) return primitives::Torus(s, s * 0.35f, 24 + kind * 2, 12 + kind % 3 * 2);
    const float exponents[] = {1.0f, 0.4f, 0.2f, 1.6f};
    // The two exponents are neighbours in the table, wrapping at its end: kind 0 takes 1.0 and
    // 0.4, kind 3 takes 1.6 and 1.0. The detail counts cycle with periods 6 and 7, so they run
    // from 14 to 24 and from 20 to 32.
    return primitives::Superellipsoid({s, s * 0.8f, s * 1.1f}, exponents[kind % 4], exponents[(kind + 1) % 4],
                                      14 + kind % 6 * 2, 20 + kind % 7 * 2);
}

// The scene and UI that RunFrames draws. Members are built in declaration order, so the clock
// exists before the engine that takes its address.
struct BenchScene {
    ManualClock clock;
    Engine engine{&clock};
    FixedUi ui;
    std::shared_ptr<Texture> target;

    // Without items there is no floor, light or camera, but the UI list is the same, so the two
    // cases differ only in the 3D part.
    explicit BenchScene(bool withItems) {
        Scene& scene = engine.GetScene();
        target = std::make_shared<Texture>(Screen::Width(), Screen::Height(), true);
        if (withItems) {
            AddMeshObject(scene, primitives::Plane(8.0f), MakeMaterial("Floor", {0.78f, 0.72f, 0.62f}), {}, {}, 8);
            std::vector<std::shared_ptr<Mesh>> meshes;
            std::vector<std::shared_ptr<Material>> materials;
            for (int k = 0; k < kDistinctMeshes; ++k) {
                meshes.push_back(ItemMesh(k));
                // Runs from 0 to 14/15 of a turn. The three sines are a third of a turn apart (2.1
                // and 4.2 of 6.28) and are mapped from -1..1 to 0..1, so kind 0 gets about 0.5,
                // 0.93, 0.06.
                const float hue = static_cast<float>(k) / kDistinctMeshes;
                materials.push_back(MakeMaterial("Item", {0.5f + 0.5f * std::sin(hue * 6.28f),
                                                          0.5f + 0.5f * std::sin(hue * 6.28f + 2.1f),
                                                          0.5f + 0.5f * std::sin(hue * 6.28f + 4.2f)},
                                                 k % 2 ? 0.6f : 0.0f));
            }
            for (int i = 0; i < kItems; ++i) {
                // 120 items over 15 kinds: eight items share each mesh and material.
                const int kind = i % kDistinctMeshes;
                // A grid of 10 columns and 12 rows at three heights. Item 0 is at (-1.8, 0.25,
                // -3.0) and item 119 at (1.8, 0.35, 3.05).
                const Vec3 p{static_cast<float>(i % 10) * 0.4f - 1.8f, 0.25f + 0.05f * static_cast<float>(i % 3),
                             static_cast<float>(i / 10) * 0.55f - 3.0f};
                // The angles look scattered but are the same in every run: item 10 gets 370 % 360
                // = 10 and 710 % 360 = 350 degrees.
                AddMeshObject(scene, meshes[kind], materials[kind], p,
                              Quat::Euler(static_cast<float>(i * 37 % 360), static_cast<float>(i * 71 % 360), 0), 9);
            }
            AddLight(scene, {55, -30, 0});
            // Looks almost straight down and draws into the target texture, which the first UI
            // quad then shows.
            Camera& camera = AddCamera(scene, {0, 9, -2.2f}, {78, 0, 0}, target);
            camera.fieldOfView = 40;
        }
        // The HUD: the play area picture, a header, buttons, a half-transparent panel.
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        auto atlas = std::make_shared<Texture>(256, 256);
        AddQuad(ui.list, {0, 0, w, h}, {255, 255, 255, 255}, target);
        // Starts at 1 because the play area picture is already the first of the 60 quads. Six
        // columns of 90 by 96 cells follow; quad 59 lands at x = 450, y = 864.
        for (int i = 1; i < kUiQuads; ++i) {
            const float x = static_cast<float>(i % 6) * 90, y = static_cast<float>(i / 6) * 96;
            const std::uint8_t alpha = i % 3 == 0 ? 128 : 255;
            // Odd quads use the atlas and even ones no texture, so the texture changes from one
            // quad to the next. Each third quad is also half transparent.
            AddQuad(ui.list, {x, y, 86, 92}, {200, 220, 255, alpha}, i % 2 ? atlas : nullptr);
        }
    }
};

// The shared context's renderer draws shadows; a second one on the same
// context leaves them out.
Renderer* RendererFor(benchmark::State& state, bool shadows) {
    GlContext& context = GlContext::Shared();
    if (!context.renderer) {
        state.SkipWithError(context.error.c_str());
        return nullptr;
    }
    if (shadows) return context.renderer.get();
    RendererOptions options;
    options.shadows = false;
    // Made on the first call that asks for no shadows and kept for the later ones, so its set-up
    // is not repeated for every benchmark.
    static std::unique_ptr<Renderer> withoutShadows = Renderer::Create(*context.window, options).renderer;
    return withoutShadows.get();
}

// moving: one item turns every frame, so the shadow map is drawn afresh
// each time (at rest the renderer keeps the last one).
void RunFrames(benchmark::State& state, bool items, bool shadows, bool moving = false) {
    Renderer* found = RendererFor(state, shadows);
    if (!found) return;
    Renderer& renderer = *found;
    BenchScene scene(items);
    // The renderer outlives this scene, so the UI source set here must be cleared before the
    // function returns.
    renderer.SetUiSource(&scene.ui);
    // The first frame compiles shaders and uploads meshes: not part of the figure.
    renderer.RenderScene(scene.engine.GetScene());
    renderer.Finish();
    // The last mesh renderer found. It is null without items, so moving may be set only together
    // with items.
    Transform* turning = items ? &scene.engine.GetScene().FindObjectsOfType<MeshRenderer>().back()->GetTransform() : nullptr;
    float angle = 0;
    for (auto _ : state) {
        // One degree further each frame; the angle is absolute, so it replaces the item's starting
        // rotation.
        if (moving) turning->SetRotation(Quat::Euler(0, angle += 1.0f, 0));
        renderer.RenderScene(scene.engine.GetScene());
        renderer.Finish();
    }
    const RenderStats& stats = renderer.Stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["shadowDraws"] = stats.shadowDrawCalls;
    state.counters["shadowReused"] = stats.shadowMapReuses;
    state.counters["uiDraws"] = stats.uiDrawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = stats.triangles;
    // scene.ui dies with this function while the renderer lives on for the next benchmark.
    renderer.SetUiSource(nullptr);
}

void BM_FrameItemsAndUi(benchmark::State& state) { RunFrames(state, true, true); }
void BM_FrameItemsMovingAndUi(benchmark::State& state) { RunFrames(state, true, true, true); }
void BM_FrameItemsAndUiNoShadows(benchmark::State& state) { RunFrames(state, true, false); }
// With no camera in the scene, the frame is left with the 60 quads.
void BM_UiPassOnly(benchmark::State& state) { RunFrames(state, false, false); }

BENCHMARK(BM_FrameItemsAndUi)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameItemsMovingAndUi)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameItemsAndUiNoShadows)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UiPassOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace engine::render_test
