/*
 * Flattens the scene's canvases into one back-to-front list of graphics, which both drawing and
 * raycasting can use. Each sorting layer is walked from its root down, carrying the alpha and
 * raycast settings gathered from the canvas groups on the way and laying out rectangles as it
 * goes.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct GroupState {
    float alpha = 1;
    bool blocksRaycasts = true;

    // Two nested groups of alpha 0.5 give 0.25, and once one group lets raycasts through, nothing
    // deeper turns blocking back on. Disabled groups count for nothing.
    void Add(const SceneObject& object) {
        for (CanvasGroup* g : object.GetComponents<CanvasGroup>())
            if (g->Enabled()) {
                alpha *= g->alpha;
                blocksRaycasts = blocksRaycasts && g->blocksRaycasts;
            }
    }
};

// The groups above a sorting canvas lifted out of its parent still apply to it.
GroupState GroupsAbove(const Transform* t) {
    GroupState state;
    for (; t; t = t->Parent()) state.Add(t->GetObject());
    return state;
}

// The group state is passed by value, so what one child adds reaches its own subtree but not its
// siblings.
void Walk(Transform& t, GroupState groups, float pixelsPerUnit, bool isLayerRoot, std::vector<DrawnGraphic>& out) {
    SceneObject& object = t.GetObject();
    if (!object.ActiveInHierarchy()) return;
    // The layer's own root is exempt; otherwise a canvas with overrideSorting would return here
    // and never be drawn.
    if (!isLayerRoot)
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->overrideSorting)
            return;  // drawn as a layer of its own
    // The parent is laid out before its children are visited.
    if (auto* rt = dynamic_cast<RectTransform*>(&t)) rt->SyncLayout();
    groups.Add(object);
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled()) out.push_back({graphic, groups.alpha, groups.blocksRaycasts, pixelsPerUnit});
    for (Transform* child : t.Children()) Walk(*child, groups, pixelsPerUnit, false, out);
}

}  // namespace

std::vector<DrawnGraphic> CollectDrawnGraphics(Scene& scene) {
    std::vector<Canvas*> layers;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>())
        if (canvas->Enabled() && canvas->IsSortingLayer()) layers.push_back(canvas);
    // Stable, so canvases with equal sorting orders keep the order in which they were found.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<DrawnGraphic> out;
    for (Canvas* canvas : layers) {
        Transform& root = canvas->GetTransform();
        // The walk starts at the canvas itself, so a rectangle above a nested canvas is brought up
        // to date first.
        if (auto* rt = dynamic_cast<RectTransform*>(root.Parent())) rt->SyncFromRoot();
        GroupState groups = GroupsAbove(root.Parent());
        Walk(root, groups, canvas->ScaleFactor(), true, out);
    }
    return out;
}

bool GroupsAllowInteraction(const SceneObject& object) {
    // Starts at the object itself, and the first enabled group with interactable off settles the
    // answer.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (CanvasGroup* g : t->GetObject().GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

}  // namespace engine
