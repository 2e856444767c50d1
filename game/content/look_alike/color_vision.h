#pragma once

#include <array>

#include "engine/math/color.h"

namespace game::content {

// The ways of seeing colour the content is checked for: about one man in
// twelve sees red and green poorly, mostly as one of the two dichromacies.
enum class Vision { Normal, Deuteranopia, Protanopia };
inline constexpr std::array<Vision, 3> kVisions{Vision::Normal, Vision::Deuteranopia, Vision::Protanopia};

const char* VisionName(Vision v);

// What a display (sRGB) colour looks like to that eye: the Machado, Oliveira
// and Fernandes (2009) simulation at full severity, applied in linear light.
engine::Color SeenAs(engine::Color srgb, Vision v);

}  // namespace game::content
