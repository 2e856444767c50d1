#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace engine {

// A graphic as the canvases draw it this frame, with what its canvas groups
// and canvas say about it.
struct DrawnGraphic {
    Graphic* graphic;
    float alpha;          // product of the canvas groups above (and on) it
    bool blocksRaycasts;  // no group above says otherwise
    float pixelsPerUnit;  // the canvas's scale factor
};

// Every drawn graphic of the scene, back to front: sorted canvases by
// sorting order (ties in creation order), each in hierarchy order (a parent
// before its children, later siblings on top). Lays the rectangles out on
// the way down.
std::vector<DrawnGraphic> CollectDrawnGraphics(Scene& scene);

// Whether the buttons of an object may be pressed: no canvas group above
// (or on) it has interactable off.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace engine
