#pragma once

#include "engine/math/color.h"

namespace game::content {

// CIE L*a*b* under the D65 white point.
struct Lab {
    double L = 0, a = 0, b = 0;
};

// From display (sRGB-encoded) channels in [0, 1]; alpha is ignored.
Lab LabFromSrgb(engine::Color srgb);

// The CIEDE2000 difference (kL = kC = kH = 1): about 1 is the smallest
// difference one notices side by side, 25 a difference seen at a glance.
double Ciede2000(const Lab& x, const Lab& y);

// Display channels to linear light and back.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);

}  // namespace game::content
