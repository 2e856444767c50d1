#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_effect.h"
#include "game/ui/layout_overlay.h"

namespace game::testing {

// What a player sees of one widget: where it draws on the screen (its own
// triangles, so a label counts by its letters, not its box).
struct SeenWidget {
    const engine::SceneObject* object;
    std::string path;
    engine::Rect bounds;
    bool overlay;
    const engine::SceneObject* screen;  // a canvas, or a popup on the popup canvas
};

inline std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetObject().Name() + "/" + path;
    return path;
}

inline bool IsInside(const engine::SceneObject& inner, const engine::SceneObject& outer) {
    for (const engine::Transform* t = &inner.GetTransform(); t; t = t->Parent())
        if (&t->GetObject() == &outer) return true;
    return false;
}

// The screen a widget belongs to: its root canvas, or the popup it is part of.
inline const engine::SceneObject* ScreenOf(const engine::SceneObject& object) {
    const engine::Transform* t = &object.GetTransform();
    while (t->Parent() && t->Parent()->Parent()) t = t->Parent();
    const engine::Transform* root = t->Parent() ? t->Parent() : t;
    if (root->GetObject().Name() == "PopCanvas" && t != root) return &t->GetObject();
    return &root->GetObject();
}

inline bool MarkedOverlay(const engine::SceneObject& object) {
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (t->GetObject().GetComponent<LayoutOverlay>()) return true;
    return false;
}

// Every widget drawn this frame with some opacity.
inline std::vector<SeenWidget> SeenWidgets(engine::Scene& scene) {
    std::vector<SeenWidget> out;
    engine::UiMesh mesh;
    for (const engine::DrawnGraphic& drawn : engine::CollectDrawnGraphics(scene)) {
        if (drawn.alpha * drawn.graphic->DrawColor().a < 0.05f) continue;
        mesh.Clear();
        drawn.graphic->PopulateMesh(mesh, {drawn.pixelsPerUnit});
        if (mesh.vertices.empty()) continue;
        const engine::Mat4 toScreen = drawn.graphic->GetTransform().LocalToWorldMatrix();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const engine::UiVertex& v : mesh.vertices) {
            engine::Vec3 p = toScreen.MultiplyPoint3x4({v.position.x, v.position.y, 0});
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const engine::SceneObject& object = drawn.graphic->GetObject();
        out.push_back({&object, PathOf(object), {x0, y0, x1 - x0, y1 - y0}, MarkedOverlay(object), ScreenOf(object)});
    }
    return out;
}

// What is wrong with the layout on the screen as it is now: a widget not
// wholly inside the safe area, two widgets of one screen on top of each
// other when neither is inside the other nor marked as an overlay.
inline std::vector<std::string> LayoutFaults(engine::Scene& scene) {
    constexpr float kSlack = 2;  // pixels: edges that touch are no fault
    const engine::Rect safe = engine::Screen::SafeArea();
    std::vector<SeenWidget> seen = SeenWidgets(scene);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const SeenWidget& a = seen[i];
        if (a.overlay) continue;
        if (a.bounds.XMin() < safe.XMin() - kSlack || a.bounds.YMin() < safe.YMin() - kSlack ||
            a.bounds.XMax() > safe.XMax() + kSlack || a.bounds.YMax() > safe.YMax() + kSlack)
            faults.push_back(a.path + " is not wholly on the screen (or is under the notch)");
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const SeenWidget& b = seen[j];
            if (b.overlay || a.screen != b.screen) continue;
            if (IsInside(*a.object, *b.object) || IsInside(*b.object, *a.object)) continue;
            const float w = std::min(a.bounds.XMax(), b.bounds.XMax()) - std::max(a.bounds.XMin(), b.bounds.XMin());
            const float h = std::min(a.bounds.YMax(), b.bounds.YMax()) - std::max(a.bounds.YMin(), b.bounds.YMin());
            if (w > kSlack && h > kSlack)
                faults.push_back(a.path + " and " + b.path + " overlap by " + std::to_string(static_cast<int>(w)) +
                                 " x " + std::to_string(static_cast<int>(h)) + " px");
        }
    }
    return faults;
}

}  // namespace game::testing
