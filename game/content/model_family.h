#pragma once

// What every model family's file builds its models from: shapes, outlines
// and their extrusions, the palette, and the names they use them by.
#include <cmath>

#include "game/content/extrude.h"
#include "game/content/outlines.h"
#include "game/content/primitives.h"
#include "game/content/silhouettes.h"

namespace game::content::family {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using namespace palette;

// Eyes and pupils.
inline constexpr Color kEye = kBlack.color;

}  // namespace game::content::family
