/*
 * Works out how many screen pixels one canvas unit covers. The topmost canvas in the hierarchy
 * decides for those nested in it, through its enabled scaler or else its own field. Nothing is
 * cached, so each call walks the parents again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screenWidth / referenceResolution.x, screenHeight / referenceResolution.y);
    float logWidth = std::log(screenWidth / referenceResolution.x);
    float logHeight = std::log(screenHeight / referenceResolution.y);
    // Ratios 2 and 1 at match 0.5 give about 1.414, not 1.5, so doubling and halving cancel out.
    return std::exp(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    Vec2 screen = ScreenSize();
    const auto* scaler = root.GetComponent<CanvasScaler>();
    float factor = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(screen.x, screen.y) : root.scaleFactor;
    // Zero, negative and NaN factors become 1, since RootSize divides by this.
    return factor > 0 ? factor : 1;
}

Vec2 Canvas::ScreenSize() const { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

Vec2 Canvas::RootSize() const { return ScreenSize() / ScaleFactor(); }

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetObject().GetComponentInParent<Canvas>();
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Doesn't stop at the first canvas found: the last hit is the topmost.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (const auto* c = t->GetObject().GetComponent<Canvas>()) root = c;
    return *root;
}

}  // namespace engine
