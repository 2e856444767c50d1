#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

// A screen-space overlay canvas: the root of a UI tree, covering the screen,
// drawn after the 3D cameras. Canvases draw by sorting order (higher on top,
// ties in creation order), each tree in hierarchy order. A canvas nested in
// another draws in place unless it overrides the sorting, which lifts it out
// to be sorted with the roots by its own order.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;  // used when no CanvasScaler sits beside the canvas

    // Canvas units to screen pixels: the scaler's factor when there is one.
    float ScaleFactor() const;
    Vec2 ScreenSize() const;
    // The canvas rectangle in canvas units: the screen divided by the scale.
    Vec2 RootSize() const;
    // No canvas above it.
    bool IsRootCanvas() const;
    // Draws as its own sorted layer: a root, or nested with overrideSorting.
    bool IsSortingLayer() const { return IsRootCanvas() || overrideSorting; }
    // The canvas whose scale applies to this one.
    const Canvas& RootCanvas() const;
};

}  // namespace engine
