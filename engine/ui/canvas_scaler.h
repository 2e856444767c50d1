#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

// Sets the scale of the canvas on the same object. With ScaleWithScreenSize
// the canvas keeps the reference resolution's proportions: matching, the
// factor is interpolated in log space between width ratio (match 0) and
// height ratio (match 1), exp(lerp(ln(w / refW), ln(h / refH), match));
// expanding, it is the smaller ratio, so the whole reference rectangle fits
// on every screen and the longer side gets the room to spare.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize

    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
