#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

// Sets the scale of the canvas on the same object. With ScaleWithScreenSize
// the canvas keeps the reference resolution's proportions: the factor is
// interpolated in log space between width ratio (match 0) and height ratio
// (match 1), exp(lerp(ln(w / refW), ln(h / refH), match)).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize

    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
