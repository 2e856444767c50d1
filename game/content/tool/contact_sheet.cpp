// contact_sheet OUT.png [BOARD.png] [--only NAME,NAME...]: every item model
// (or the named ones, larger) in a grid seen from above in its resting pose;
// optionally the play area with a few items and the tray, as the play camera
// might frame it. For judging the look by eye.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>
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

// Both pictures have a scene of their own, so this runs once for each. The ambient part keeps
// sides turned away from the light from going black.
void AddLight(engine::Scene& scene) {
    engine::SceneObject& light = scene.CreateObject("Light");
    light.GetTransform().SetRotation(engine::Quat::Euler(60, -30, 0));
    light.AddComponent<engine::Light>().ambient = {0.5f, 0.5f, 0.55f, 1};
}

// A pitch of 90 looks straight down with +Z towards the top of the picture; the sheet's row order
// depends on that.
engine::Camera& AddCamera(engine::Scene& scene, Vec3 position, Vec3 euler) {
    engine::SceneObject& object = scene.CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(engine::Quat::Euler(euler));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.93f, 0.92f, 0.97f, 1};
    return camera;
}

// The position goes on the new root and the scale on its first child, so the template must have a
// child. Returning the root lets the caller turn the whole item without undoing the child's own
// pose.
engine::SceneObject& Place(engine::Scene& scene, const engine::SceneObject& templ, Vec3 at) {
    engine::SceneObject& item = scene.Instantiate(templ);
    item.GetTransform().SetPosition(at);
    item.GetTransform().Child(0)->SetLocalScale({1.2f, 1.2f, 1.2f});
    return item;
}

bool Shoot(engine::Renderer& renderer, engine::HeadlessDriver& driver, const std::string& path) {
    // A frame has to run first, since the screenshot needs something drawn.
    driver.RunFrames(1);
    std::string error;
    if (renderer.SaveScreenshot(path, error)) return true;
    std::cerr << path << ": " << error << "\n";
    return false;
}

// Empty pieces are dropped, so "a,,b" gives a and b. An empty result counts as no filter in main,
// which then shows everything.
std::set<std::string> SplitNames(const std::string& list) {
    std::set<std::string> out;
    std::stringstream in(list);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) out.insert(name);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string sheet, board;
    std::set<std::string> only;
    // The first plain argument is the sheet and a later one the board; if more follow, the last
    // replaces it. A repeated --only replaces the earlier list as well.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = SplitNames(argv[++i]);
        else if (sheet.empty())
            sheet = argv[i];
        else
            board = argv[i];
    }
    if (sheet.empty()) {
        std::cerr << "usage: contact_sheet OUT.png [BOARD.png] [--only NAME,NAME...]\n";
        // Exit code 2 means the arguments were no use, either here or when no model matches; 1
        // means the window, the renderer or a picture failed.
        return 2;
    }
    engine::WindowOptions options;
    options.width = 1600;
    options.height = 1600;
    options.frameCap = 0;
    options.highDpi = false;
    engine::WindowOpenResult opened = engine::WindowSystem::Open(options);
    if (!opened.window) {
        std::cerr << "no window: " << opened.error << "\n";
        return 1;
    }
    // The renderer is created on the window, so it is declared after it and thus destroyed before
    // it.
    engine::RendererCreateResult created = engine::Renderer::Create(*opened.window);
    if (!created.renderer) {
        std::cerr << "no renderer: " << created.error << "\n";
        return 1;
    }
    {
        // This block ends the first engine and its scene before the board is built. The renderer
        // outlives both engines and is lent to them in turn.
        engine::ManualClock clock;
        engine::Engine eng(&clock);
        engine::HeadlessDriver driver(eng, clock);
        eng.AddSystem(*created.renderer);
        engine::Scene& scene = eng.GetScene();
        game::content::ContentLibrary lib = game::content::BuildContent(scene);
        std::vector<engine::SceneObject*> all;
        // Names are matched exactly and with case, against the template objects' names.
        for (engine::SceneObject* m : lib.chessModels)
            if (only.empty() || only.count(m->Name())) all.push_back(m);
        engine::SceneObject* magnet = nullptr;
        for (engine::SceneObject* p : {lib.props.freeze, lib.props.addTime, lib.props.star, lib.props.reset,
                                       lib.props.treasure, lib.props.magnet})
            if (only.empty() || only.count(p->Name())) {
                all.push_back(p);
                // The magnet is last in the list, so it is also the last item placed. The turn
                // given to it below finds it through that order; a prop added after it would be
                // turned instead.
                if (p == lib.props.magnet) magnet = p;
            }
        if (all.empty()) {
            std::cerr << "no model matches\n";
            return 2;
        }
        // As square a grid as the window allows.
        const float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
        // With a square window, 30 models give ceil(5.48) = 6 columns, and the rounded-up division
        // below gives 5 rows.
        const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(all.size()) * aspect))));
        const float step = 0.66f;
        int rows = static_cast<int>((all.size() + columns - 1) / columns);
        for (std::size_t i = 0; i < all.size(); ++i) {
            int c = static_cast<int>(i) % columns, r = static_cast<int>(i) / columns;
            // Subtracting half the span centres the grid on the origin: 6 columns run from -1.65
            // to 1.65. Row 0 gets the largest z, so reading order starts at the top left.
            Place(scene, *all[i], {(static_cast<float>(c) - (columns - 1) * 0.5f) * step, 0,
                                   ((rows - 1) * 0.5f - static_cast<float>(r)) * step});
        }
        // The magnet's template stands upright for its flight; show it as the tray does.
        if (magnet) scene.RootObjects().back()->GetTransform().Child(0)->SetLocalEulerAngles(game::content::PropModels().back().rest);
        // Light and camera must come after the magnet's turn, which takes the last root object to
        // be the magnet.
        AddLight(scene);
        engine::Camera& camera = AddCamera(scene, {0, 10, 0}, {90, 0, 0});
        camera.orthographic = true;
        // The size is half the visible height. Dividing the columns by the aspect turns width into
        // height, so the larger need wins: 5 rows and 6 columns give 6 * 0.33 + 0.1 = 2.08.
        camera.orthographicSize = std::max(static_cast<float>(rows), columns / aspect) * step * 0.5f + 0.1f;
        bool ok = Shoot(*created.renderer, driver, sheet);
        // Detach before testing the result, so that a failed save also leaves the renderer free of
        // an engine about to be destroyed.
        eng.RemoveSystem(*created.renderer);
        if (!ok) return 1;
    }
    if (!board.empty()) {
        engine::ManualClock clock;
        engine::Engine eng(&clock);
        engine::HeadlessDriver driver(eng, clock);
        eng.AddSystem(*created.renderer);
        engine::Scene& scene = eng.GetScene();
        // Content is built again because the first library's objects belonged to the scene that
        // has just gone.
        game::content::ContentLibrary lib = game::content::BuildContent(scene);
        scene.Instantiate(*lib.playArea.root);
        for (int i = 0; i < 24; ++i) {
            // Five items a row from x = -1.1 to 1.1, with rows going from z = 1.8 down to -0.6;
            // the fifth row has four.
            float x = -1.1f + 0.55f * static_cast<float>(i % 5), z = 1.8f - 0.6f * static_cast<float>(i / 5);
            // Steps of 11 mix distant parts of the list: with 40 models the picks begin 0, 11, 22,
            // 33, 4. The list must not be empty, or the remainder divides by zero.
            Place(scene, *lib.chessModels[static_cast<std::size_t>(i * 11) % lib.chessModels.size()], {x, 0.2f, z});
        }
        engine::SceneObject& tray = scene.Instantiate(*lib.tray.root);
        tray.GetTransform().SetPosition({0, 0.01f, -3.3f});
        for (int k = 0; k < 2; ++k) {
            // Two copies of one model lie side by side in the tray, at x = -0.275 and 0.275. Index
            // 4 needs at least five models.
            engine::SceneObject& item = Place(scene, *lib.chessModels[4], {-0.275f + 0.55f * static_cast<float>(k), 0.33f, -3.3f});
            // This tilts the root, so it adds to the resting pose held by the child.
            item.GetTransform().SetEulerAngles({-15, 0, 0});
        }
        AddLight(scene);
        // From this height and pitch the middle of the view meets the ground near z = -0.36,
        // between the tray at -3.3 and the farthest row at 1.8.
        engine::Camera& camera = AddCamera(scene, {0, 9.5f, -4.2f}, {68, 0, 0});
        camera.fieldOfView = 40;
        bool ok = Shoot(*created.renderer, driver, board);
        eng.RemoveSystem(*created.renderer);
        if (!ok) return 1;
    }
    return 0;
}
