// contact_sheet OUT.png [BOARD.png]: every item model in a grid seen from
// above in its resting pose; optionally the play area with a few items and the
// tray, as the play camera might frame it. For judging the look by eye.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "engine/gfx/renderer.h"
#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/window/window.h"
#include "game/content/content_library.h"
#include "game/content/prop_models.h"

namespace {

using engine::Vec3;

// The ambient term is set next to the directional angle so that sides turned away from the light
// still show their colour in the picture.
void AddLight(engine::Scene& scene) {
    engine::SceneObject& light = scene.CreateObject("Light");
    light.GetTransform().SetRotation(engine::Quat::Euler(60, -30, 0));
    light.AddComponent<engine::Light>().ambient = {0.5f, 0.5f, 0.55f, 1};
}

// Returns a reference to a component that belongs to the scene, so it must not be used after that
// scene's engine is gone. The caller picks the projection afterwards: the grid turns on the
// orthographic one, the board shot sets a field of view.
engine::Camera& AddCamera(engine::Scene& scene, Vec3 position, Vec3 euler) {
    engine::SceneObject& object = scene.CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(engine::Quat::Euler(euler));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.93f, 0.92f, 0.97f, 1};
    return camera;
}

// Moves the copy by its root but scales its first child, so the child keeps the pose stored in the
// template. The template needs at least one child, and the scale is overwritten with 1.2, not
// multiplied.
engine::SceneObject& Place(engine::Scene& scene, const engine::SceneObject& templ, Vec3 at) {
    engine::SceneObject& item = scene.Instantiate(templ);
    item.GetTransform().SetPosition(at);
    item.GetTransform().Child(0)->SetLocalScale({1.2f, 1.2f, 1.2f});
    return item;
}

// A frame has to run first, because the screenshot shows what the renderer last drew. On failure
// it prints the path and the reason and returns false, which main turns into exit code 1.
bool Shoot(engine::Renderer& renderer, engine::HeadlessDriver& driver, const std::string& path) {
    driver.RunFrames(1);
    std::string error;
    if (renderer.SaveScreenshot(path, error)) return true;
    std::cerr << path << ": " << error << "\n";
    return false;
}

}  // namespace

// Exits with 2 for missing arguments, 1 when the window, the renderer or a screenshot fails, and 0
// otherwise. One window and one renderer serve both pictures, while each picture gets its own
// engine and scene, so nothing from the grid appears on the board.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: contact_sheet OUT.png [BOARD.png]\n";
        return 2;
    }
    engine::WindowOptions options;
    options.width = 1400;
    options.height = 1260;
    options.frameCap = 0;
    options.highDpi = false;
    engine::WindowOpenResult opened = engine::WindowSystem::Open(options);
    if (!opened.window) {
        std::cerr << "no window: " << opened.error << "\n";
        return 1;
    }
    engine::RendererCreateResult created = engine::Renderer::Create(*opened.window);
    if (!created.renderer) {
        std::cerr << "no renderer: " << created.error << "\n";
        return 1;
    }
    {
        engine::ManualClock clock;
        engine::Engine eng(&clock);
        engine::HeadlessDriver driver(eng, clock);
        eng.AddSystem(*created.renderer);
        engine::Scene& scene = eng.GetScene();
        game::content::ContentLibrary lib = game::content::BuildContent(scene);
        // A copy of the pointer list, so adding the props leaves the library's own list as it was.
        std::vector<engine::SceneObject*> all = lib.chessModels;
        for (engine::SceneObject* p : {lib.props.freeze, lib.props.addTime, lib.props.star, lib.props.reset,
                                       lib.props.treasure, lib.props.magnet})
            all.push_back(p);
        const int columns = 20;
        const float step = 0.66f;
        // Rounds up so that a part-filled last row counts: 41 models give (41 + 19) / 20 = 3 rows.
        int rows = static_cast<int>((all.size() + columns - 1) / columns);
        for (std::size_t i = 0; i < all.size(); ++i) {
            int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
            // Centres the grid on the origin. Column 0 lands at x = -9.5 × 0.66 = -6.27 and column
            // 19 at +6.27, while row 0 gets the largest z.
            Place(scene, *all[i], {(static_cast<float>(c) - (columns - 1) * 0.5f) * step, 0,
                                   ((rows - 1) * 0.5f - static_cast<float>(r)) * step});
        }
        // The magnet's template stands upright for its flight; show it as the tray does.
        scene.RootObjects().back()->GetTransform().Child(0)->SetLocalEulerAngles(game::content::PropModels().back().rest);
        // Light and camera come after the magnet's pose is set, because that step takes the last
        // root object and relies on it being the last model placed.
        AddLight(scene);
        engine::Camera& camera = AddCamera(scene, {0, 10, 0}, {90, 0, 0});
        camera.orthographic = true;
        float aspect = static_cast<float>(camera.PixelWidth()) / static_cast<float>(camera.PixelHeight());
        // Half the view height, from whichever needs more room, the rows or the width. At 1400 by
        // 1260 pixels the aspect is 1.11, so 20 columns need a height of 18 cells; with 14 rows
        // the width decides and the size is 18 × 0.66 × 0.5 + 0.1 = 6.04.
        camera.orthographicSize = std::max(static_cast<float>(rows), columns / aspect) * step * 0.5f + 0.1f;
        bool ok = Shoot(*created.renderer, driver, argv[1]);
        // The renderer outlives this engine, so it is taken out before the engine ends with the
        // block, and before the early return on failure.
        eng.RemoveSystem(*created.renderer);
        if (!ok) return 1;
    }
    if (argc >= 3) {
        engine::ManualClock clock;
        engine::Engine eng(&clock);
        engine::HeadlessDriver driver(eng, clock);
        eng.AddSystem(*created.renderer);
        engine::Scene& scene = eng.GetScene();
        game::content::ContentLibrary lib = game::content::BuildContent(scene);
        scene.Instantiate(*lib.playArea.root);
        for (int i = 0; i < 24; ++i) {
            // Rows of five from x = -1.1 to 1.1, starting at z = 1.8 and stepping down to -0.6;
            // the fifth row holds four items.
            float x = -1.1f + 0.55f * static_cast<float>(i % 5), z = 1.8f - 0.6f * static_cast<float>(i / 5);
            // Steps of 11 spread the picks over the table: 0, 11, 22 and so on up to 253. The list
            // must therefore hold at least 254 models.
            Place(scene, *lib.chessModels[static_cast<std::size_t>(i * 11 % 269)], {x, 0.2f, z});
        }
        engine::SceneObject& tray = scene.Instantiate(*lib.tray.root);
        tray.GetTransform().SetPosition({0, 0.01f, -3.3f});
        for (int k = 0; k < 2; ++k) {
            // The same model twice, as a matching pair. The x values ±0.275 are half the tray's
            // slot spacing, and 0.33 is the tray's y of 0.01 plus its item height of 0.32.
            engine::SceneObject& item = Place(scene, *lib.chessModels[4], {-0.275f + 0.55f * static_cast<float>(k), 0.33f, -3.3f});
            item.GetTransform().SetEulerAngles({-15, 0, 0});
        }
        AddLight(scene);
        // From y 9.5, pitched 68 degrees down, the middle of the view meets the ground near z =
        // -0.36, between the items and the tray.
        engine::Camera& camera = AddCamera(scene, {0, 9.5f, -4.2f}, {68, 0, 0});
        camera.fieldOfView = 40;
        bool ok = Shoot(*created.renderer, driver, argv[2]);
        eng.RemoveSystem(*created.renderer);
        if (!ok) return 1;
    }
    return 0;
}
